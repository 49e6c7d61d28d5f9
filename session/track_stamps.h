// What tells that a file of the track may have been written since it was
// read: a write to it, or a new file renamed over it, changes its stamp. Each
// shell stamps the files its own way (the window with stat(), the page with
// what the browser says of a file: its size and last-modified time); a field
// a shell cannot tell stays 0, so that stamps of one shell compare alike. A
// stamp that moved means "read the files again"; what a reload then says has
// changed is what it read (session/input_digest.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/lap_file_lookup.h"
#include "model/lap_files.h"

namespace virelap {

struct FileStamp {
    std::string Name;  // the track file as chosen, a lap file as the lookup chose it
    bool Exists = false;
    bool Regular = false;  // of a file that is not a regular one, no size and no times
    uint64_t Device = 0, Inode = 0, Size = 0;
    int64_t Modified = 0, Changed = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The folder the track's path leads to, as it is, and the seven files in it:
// the track file, then the lap files in the order of LapFileNames.
struct TrackStamps {
    bool FolderThere = false;
    uint64_t FolderDevice = 0, FolderInode = 0;
    std::array<FileStamp, 1 + kLapFileCount> Files;
    friend bool operator==(const TrackStamps&, const TrackStamps&) = default;
};

// The file on disk a track is read from: the zip that holds a track in a
// zip, else trackPath itself. Its folder is the one watched.
std::string WatchedPath(std::string_view trackPath);

// The seven files a reload of trackPath reads, by name in the track's folder:
// those the watch stamps. Of a track in a zip, the zip alone, and the six
// others empty: no file to stamp.
std::array<std::string, 1 + kLapFileCount> WatchedNames(
    std::string_view trackPath, const std::optional<FolderListing>& listing);

// The track's folder as a shell lists it with a stamp for each entry (the
// page: each file's name, size and last-modified time): the names for the
// lookup, and the stamps of the seven files the lookup chooses.
using StampedListing = std::vector<FileStamp>;
FolderListing NamesOf(const StampedListing& entries);
TrackStamps StampsOf(std::string_view trackPath, const StampedListing& entries);

// The status line while the track's folder is not there:
// "HARBOUR.TRK: the folder is gone; the view keeps the track as it was".
std::string FolderGoneText(std::string_view trackPath);

}  // namespace virelap
