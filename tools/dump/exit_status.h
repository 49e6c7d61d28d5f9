// The exit statuses of virelap-dump, each declared once: the run returns
// them, and --help and the manual page list them from this table.
#pragma once

#include <span>
#include <string_view>

namespace virelap::dump {

constexpr int kExitCompleted = 0;   // every open completed; with --check every join closed
constexpr int kExitOpenJoin = 1;    // --check found an open join, --check-lines a finding
constexpr int kExitChanged = 1;     // --diff found a change, as diff(1) does
constexpr int kExitUsageError = 2;  // the command line is wrong
constexpr int kExitOpenFailed = 3;  // an open did not complete
constexpr int kExitNotWritten = 4;  // a FILE could not be written

struct ExitStatusRow {
    int code;
    std::string_view meaning;  // plain text, one sentence without its full stop
};

// In the order of their codes.
std::span<const ExitStatusRow> ExitStatusTable();

// Of the statuses that apply, the one to exit with: the largest.
int WorstStatus(int a, int b);

// Of one track's check: an open that did not complete, one with an open join
// (or a finding on its lap lines) or one whose joins all close.
constexpr int CheckStatus(bool opened, int failing) {
    if (!opened) return kExitOpenFailed;
    return failing > 0 ? kExitOpenJoin : kExitCompleted;
}

}  // namespace virelap::dump
