/*
 * Holds the table of exit codes with their meanings and picks the worse of two statuses. The codes
 * rise with severity, which is what lets WorstStatus compare them as plain numbers.
 */
#include "tools/dump/exit_status.h"

#include <algorithm>
#include <array>

namespace virelap::dump {

namespace {

// Five rows for six constants: kExitOpenJoin and kExitChanged are both 1 and share a row.
constexpr std::array<ExitStatusRow, 5> kRows = {{
    {kExitCompleted,
     "every open completed (and, with --check, every join of every track is closed; with "
     "--check-lines, no lap line has a finding; with --diff, nothing changed)"},
    {kExitOpenJoin,
     "--check found an open join, --check-lines a lap line off its road or kinking, or --diff "
     "found a change"},
    {kExitUsageError,
     "the command line is wrong, or names a track or lap file as a FILE; nothing was opened"},
    {kExitOpenFailed,
     "an open did not complete: a PATH, or the OLD or NEW of --diff, was refused or could not "
     "be read (its message says why); no FILE is written then"},
    {kExitNotWritten, "a FILE or standard output could not be written (stderr says why)"},
}};

}  // namespace

std::span<const ExitStatusRow> ExitStatusTable() {
    return kRows;
}

// For example, an open join (1) and a failed open (3) give 3.
int WorstStatus(int a, int b) {
    return std::max(a, b);
}

}  // namespace virelap::dump
