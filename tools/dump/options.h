// The command line of virelap-dump: what to open and how to report it. Each
// option is a row of the option table (option_table.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/lap_line_check.h"
#include "geometry/track_check.h"

namespace virelap::dump {

struct DumpOptions {
    bool json = false;                       // --json: one JSON object on stdout instead of the log
    std::optional<std::string> objPath;      // --obj FILE: the final lines as Wavefront OBJ
    std::optional<std::string> profilePath;  // --profile FILE: the final lines along the lap, CSV
    std::vector<std::string> paths;          // opened in turn, each exactly as given
    bool check = false;                      // --check: measure the joins instead of the log
    bool recursive = false;                  // --recursive: every track under folder PATHs
    JoinTolerances tolerances;               // --tolerance-m, --tolerance-deg
    bool checkLines = false;        // --check-lines: judge the lap lines instead of the log
    LapLineCheckOptions lineCheck;  // --kink-degrees, --lines
    // --diff OLD NEW: what changed from one version of a track to the next.
    std::optional<std::pair<std::string, std::string>> diff;
};

struct ParsedCommandLine {
    enum class Action { Run, Help, UsageError };
    Action action = Action::Run;
    DumpOptions options;
    std::string error;  // what is wrong, for a usage error
};

// args are the arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args);

std::string_view UsageText();

}  // namespace virelap::dump
