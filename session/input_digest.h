// What an open read of each of its seven files, in brief: the name it found
// the file under and a hash of what it decoded from it. The session keeps the
// digest of the track on screen, so that a reload can say which files changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/lap_files.h"
#include "model/track.h"

namespace virelap {

struct FileDigest {
    std::string Name;  // the track file as chosen; a lap file as found on disk
    uint64_t Hash = 0;
    friend bool operator==(const FileDigest&, const FileDigest&) = default;
};

// The track file, then the six lap files in the order of LapFileNames.
using TrackDigest = std::array<FileDigest, 1 + kLapFileCount>;

// Of a track as an open read it, before the build adds to it: its tables up
// to their counts, each lap file's version, record count and records.
TrackDigest DigestOf(const Track& track);

// The names, as found now, of the files whose name or contents differ, in the
// order of the digest.
std::vector<std::string> ChangedFiles(const TrackDigest& before, const TrackDigest& now);

}  // namespace virelap
