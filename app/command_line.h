// virelap [--help] [--version] [PATH]. Read before any window exists, so that
// --help, --version and a usage error need no display.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace virelap {

struct CommandLine {
    // Set when the program ends at once, with what it prints first.
    std::optional<int> exitStatus;
    std::string out;  // for stdout
    std::string err;  // for stderr
    // The track to open at start-up, in the file system's own bytes.
    std::optional<std::string> path;
};

// arguments: the program's arguments, the program's name first.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace virelap
