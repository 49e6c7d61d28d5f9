#include "session/track_inputs.h"

#include "files/lap_file_lookup.h"
#include "files/track_path.h"

namespace virelap {

std::vector<std::string> TrackInputPaths(const Track& track) {
    if (track.TrackFile.empty()) return {};
    std::vector<std::string> paths{track.TrackFile};
    for (const std::string& lap : track.LapFileFoundNames) {
        paths.push_back(track.TrackFolder + "/" + lap);
    }
    return paths;
}

std::vector<std::string> TrackInputPathsOf(const std::string& trackPath) {
    const std::string folder = FolderPart(trackPath);
    std::vector<std::string> paths{trackPath};
    for (const std::string& lap : LapFileNamesIn(ListFolder(folder))) {
        paths.push_back(folder + "/" + lap);
    }
    return paths;
}

}  // namespace virelap
