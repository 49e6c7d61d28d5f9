// The core benchmarks: the open command and the line build, without a window.
#include "bench/bench_main.h"

int main(int argc, char** argv) {
    return virelap::bench::RunBenchmarks(argc, argv);
}
