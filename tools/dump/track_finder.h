// The tracks of --check --recursive: every track file and archive under the
// folders given, found by their names.
#pragma once

#include <string>
#include <vector>

namespace virelap::dump {

struct FoundPath {
    // As shown and opened: the PATH given, or the folder given joined with
    // the names below it ("lib/a/TRACK.TRK").
    std::string path;
    // A folder that could not be read: the errno of the failure; 0 otherwise.
    int folderError = 0;
};

// Each PATH that is a folder gives every name under it that ends in .TRK or
// .DAT in any letter case and is no folder: a file, or whatever its open
// will say is wrong (a FIFO, a link that leads nowhere or in a loop). Links
// to files and folders are followed alike, each folder once (so a link back
// up ends no walk in a loop); a folder that cannot be listed or searched is
// given with its error. Any other PATH is given as it is. Sorted by path,
// each path once.
std::vector<FoundPath> FindTracks(const std::vector<std::string>& paths);

}  // namespace virelap::dump
