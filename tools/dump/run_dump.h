// virelap-dump from its arguments to its exit status.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace virelap::dump {

constexpr int kExitCompleted = 0;   // the last open completed the rebuild
constexpr int kExitFailed = 1;      // the last open was refused or failed
constexpr int kExitUsageError = 2;  // the command line is wrong

// args are the arguments after the program name.
int RunDump(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace virelap::dump
