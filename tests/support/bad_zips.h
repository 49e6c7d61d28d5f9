// The zips an open refuses, one of each fault, each with the message it
// gets: one table for the tests of the open and of virelap-dump.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/track_writer.h"
#include "tests/support/zip_maker.h"

namespace virelap::testing {

struct BadZip {
    const char* what;
    std::vector<ZipMemberFile> members;  // none: 100 bytes that are no zip
    std::string from, to;                // bytes of the written zip changed
    bool cut = false;                    // the zip cut to half its length
    std::string chosen;                  // after the zip's path
    bool io = false;                     // an I/O error's report, not a refusal
    // The zip is "tracks.zip"; PACKED stands for the packed size of Pit.LP.
    std::string text;
    std::string member;  // the member the message is about; "" for the zip
};

// Of a track folder of trk and laps.
std::vector<BadZip> BadZips(const writer::TrkFile& trk, const writer::LapSet& laps);

// Writes the case's zip at path; returns its message's text, PACKED filled in.
std::string WriteBadZip(const std::filesystem::path& path, const BadZip& bad);

}  // namespace virelap::testing
