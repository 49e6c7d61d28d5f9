#include <iostream>
#include <string_view>
#include <vector>

#include "tools/dump/run_dump.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return virelap::dump::RunDump(args, std::cout, std::cerr, virelap::dump::ProcessConsole());
}
