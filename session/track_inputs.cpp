/*
 * Collects the paths a track is read from, either from the names a loaded Track recorded or from a
 * fresh listing of the folder. Both ways put the track file first and the lap files after it, and
 * both shrink to the archive alone for a track inside a zip.
 */
#include "session/track_inputs.h"

#include "files/lap_file_lookup.h"
#include "files/track_path.h"
#include "files/zip_path.h"

namespace virelap {

std::vector<std::string> TrackInputPaths(const Track& track) {
    if (track.TrackFile.empty()) return {};
    // A zip's members are read from the zip alone.
    if (const auto inZip = SplitZipMemberPath(track.TrackFile)) return {inZip->Archive};
    std::vector<std::string> paths{track.TrackFile};
    for (const std::string& lap : track.LapFileFoundNames) {
        paths.push_back(track.TrackFolder + "/" + lap);
    }
    return paths;
}

std::vector<std::string> TrackInputPathsOf(const std::string& trackPath) {
    if (const auto inZip = SplitZipMemberPath(trackPath)) return {inZip->Archive};
    // The path of a zip itself, with no member named, is its own single input.
    if (IsZipFileName(trackPath)) return {trackPath};
    const std::string folder = FolderPart(trackPath);
    std::vector<std::string> paths{trackPath};
    for (const std::string& lap : LapFileNamesIn(ListFolder(folder))) {
        paths.push_back(folder + "/" + lap);
    }
    return paths;
}

}  // namespace virelap
