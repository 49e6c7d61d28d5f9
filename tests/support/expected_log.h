// The log lines an open writes, for tests to compare with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace virelap::testing {

// The log's empty first line, then the lines of a track and its six lap
// files read.
inline std::vector<std::string> LoadedLog() {
    return {"",
            "TRK Loaded...",
            "MinRace.LP Loaded...",
            "Pass1.LP Loaded...",
            "Race.LP Loaded...",
            "Pass2.LP Loaded...",
            "MaxRace.LP Loaded...",
            "Pit.LP Loaded..."};
}

// The whole log of one completed open.
inline std::vector<std::string> CompletedOpenLog(int32_t records, int32_t plotted, bool maxSide,
                                                 bool minSide) {
    std::vector<std::string> log = LoadedLog();
    log.push_back("Cleaning TRK");
    if (maxSide) log.push_back("Adding a Max-side Trace.");
    if (minSide) log.push_back("Adding a Min-side Trace.");
    log.push_back("Number Of LP Records (from file): " + std::to_string(records));
    log.push_back("Number Of LP Records (plotted): " + std::to_string(plotted));
    return log;
}

}  // namespace virelap::testing
