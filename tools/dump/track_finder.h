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

// Each PATH that is a folder gives every regular file under it whose name
// ends in .TRK or .DAT in any letter case, through links to files and
// folders alike, each folder once (so a link back up ends no walk in a
// loop); any other PATH is given as it is. Sorted by path, each path once.
std::vector<FoundPath> FindTracks(const std::vector<std::string>& paths);

}  // namespace virelap::dump
