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
    // Of a track in a zip: its name in the zip ("harbour/HARBOUR.TRK"), as
    // path names it after the zip's path and ":".
    std::string member;
};

// Each PATH that is a folder gives every name under it that ends in .TRK or
// .DAT in any letter case and is no folder: a file, or whatever its open
// will say is wrong (a FIFO, a link that leads nowhere or in a loop). Links
// to files and folders are followed alike, each folder once (so a link back
// up ends no walk in a loop); a folder that cannot be listed or searched is
// given with its error. A zip found there, or given, gives each track it
// holds (ZipTrackMembers) named "ZIP:PATH/IN/ZIP", or itself where it cannot
// be read, so that its open says why; a zip found that holds no track gives
// nothing. Any other PATH is given as it is. Sorted by path, each path once.
std::vector<FoundPath> FindTracks(const std::vector<std::string>& paths);

}  // namespace virelap::dump
