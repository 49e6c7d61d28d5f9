/*
 * Turns a stamped folder listing into a fixed array of seven stamps that compares with an earlier
 * one. StampsOf strips the listing to names, lets WatchedNames choose the files from them, then
 * finds each chosen name's entry again, so the slots follow the choice and not the order of the
 * listing.
 */
#include "session/track_stamps.h"

#include <algorithm>

#include "files/track_path.h"
#include "files/zip_path.h"

namespace virelap {

std::string WatchedPath(std::string_view trackPath) {
    const std::optional<ZipMemberPath> inZip = SplitZipMemberPath(trackPath);
    return inZip ? inZip->Archive : std::string(trackPath);
}

std::array<std::string, 1 + kLapFileCount> WatchedNames(
    std::string_view trackPath, const std::optional<FolderListing>& listing) {
    std::array<std::string, 1 + kLapFileCount> names;
    names[0] = FileNamePart(WatchedPath(trackPath));
    // For a zip the listing is not consulted, and slots 1 to 6 stay empty strings.
    if (SplitZipMemberPath(trackPath) || IsZipFileName(trackPath)) return names;
    const std::array<std::string, kLapFileCount> laps = LapFileNamesIn(listing);
    std::copy(laps.begin(), laps.end(), names.begin() + 1);
    return names;
}

FolderListing NamesOf(const StampedListing& entries) {
    FolderListing names;
    names.reserve(entries.size());
    for (const FileStamp& entry : entries) names.push_back(entry.Name);
    return names;
}

TrackStamps StampsOf(std::string_view trackPath, const StampedListing& entries) {
    TrackStamps stamps;
    stamps.FolderThere = true;
    const auto names = WatchedNames(trackPath, NamesOf(entries));
    for (size_t i = 0; i < names.size(); ++i) {
        // find_if: the WebAssembly build's standard library has no ranges::find.
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const FileStamp& e) { return e.Name == names[i]; });
        if (entry != entries.end()) stamps.Files[i] = *entry;
        // Set after the copy and also without an entry: a missing file keeps the name looked for,
        // with Exists false and zeros elsewhere.
        stamps.Files[i].Name = names[i];
    }
    return stamps;
}

std::string FolderGoneText(std::string_view trackPath) {
    return FileNamePart(trackPath) + ": the folder is gone; the view keeps the track as it was";
}

}  // namespace virelap
