// Reads the six lap files of the track's folder into LapFiles and checks that
// each is a GPL lap file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/stage.h"
#include "files/zip_track.h"
#include "model/track.h"

namespace virelap {

// A lap file that holds fewer records than the track uses; its line runs on
// the centre line from record Held on.
struct ShortLapFile {
    std::string Name;  // as found on disk
    int64_t Held = 0;
    int32_t Used = 0;
    friend bool operator==(const ShortLapFile&, const ShortLapFile&) = default;
};

struct LapFilesRead {
    StageResult Stop;              // what ended the reading, if anything did
    std::vector<std::string> Log;  // the log lines, in order, up to where it ended
    std::vector<ShortLapFile> ShortFiles;
};

// names: the six files' names in the track's folder, in the order of
// LapFileNames, as the lap-file lookup chose them (files/lap_file_lookup.h);
// read from that folder on disk, or from the zip where zip is given.
LapFilesRead ReadLapFiles(Track& track, const std::array<std::string, kLapFileCount>& names,
                          ZipTrack* zip = nullptr);

}  // namespace virelap
