#include "session/track_stamps.h"

#include "files/track_path.h"

namespace virelap {

std::array<std::string, 1 + kLapFileCount> WatchedNames(
    std::string_view trackPath, const std::optional<FolderListing>& listing) {
    std::array<std::string, 1 + kLapFileCount> names;
    names[0] = FileNamePart(trackPath);
    const std::array<std::string, kLapFileCount> laps = LapFileNamesIn(listing);
    std::copy(laps.begin(), laps.end(), names.begin() + 1);
    return names;
}

std::string FolderGoneText(std::string_view trackPath) {
    return FileNamePart(trackPath) + ": the folder is gone; the view keeps the track as it was";
}

}  // namespace virelap
