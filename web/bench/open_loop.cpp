// The open of a track as the page's core makes it, repeated, under Node.js:
// the WebAssembly side of open_largest without a browser around it, so that
// the two builds' opens can be set side by side and profiled.
//
//   node open_loop.js TRACK [COUNT]    prints the median open in ms
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "session/open_command.h"
#include "session/state.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: open_loop TRACK [COUNT]\n");
        return 2;
    }
    const std::string path = argv[1];
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    auto state = virelap::MakeState();
    std::vector<double> times;
    for (int i = 0; i <= count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!virelap::OpenTrack(*state, path).Completed()) {
            std::fprintf(stderr, "open_loop: cannot open %s\n", path.c_str());
            return 1;
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        // The first open compiles the code's hot paths: not counted.
        if (i > 0) times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%.3f\n", times[times.size() / 2]);
    return 0;
}
