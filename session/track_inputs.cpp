#include "session/track_inputs.h"

#include "files/lap_file_lookup.h"
#include "files/track_path.h"
#include "model/lap_files.h"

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
    for (std::string_view lap : LapFileNames) {
        paths.push_back(folder + "/" + ChosenLapFileName(folder, lap));
    }
    return paths;
}

}  // namespace virelap
