/*
 * Lists a folder once and picks each lap file's name from that listing, so the choice does not
 * depend on the order in which the system returns entries.
 */
#include "files/lap_file_lookup.h"

#include <dirent.h>

#include <memory>

#include "files/track_path.h"

namespace virelap {

namespace {
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
}  // namespace

std::optional<FolderListing> ListFolder(const std::string& folder) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return std::nullopt;
    // Holds folders as well as files, "." and ".." included.
    FolderListing names;
    while (const dirent* entry = ::readdir(dir.get())) names.emplace_back(entry->d_name);
    return names;
}

std::string LapFileNameIn(const std::optional<FolderListing>& listing, std::string_view name) {
    if (!listing) return std::string(name);
    const std::string* best = nullptr;
    for (const std::string& candidate : *listing) {
        if (candidate == name) return candidate;
        // An exact match returns at once; otherwise the smallest name wins. For "MinRace.LP",
        // "MINRACE.LP" beats "minrace.lp", as capitals come first in byte order.
        if (EqualIgnoringAsciiCase(candidate, name) && (!best || candidate < *best)) {
            best = &candidate;
        }
    }
    return best ? *best : std::string(name);
}

std::array<std::string, kLapFileCount> LapFileNamesIn(const std::optional<FolderListing>& listing) {
    std::array<std::string, kLapFileCount> names;
    for (size_t i = 0; i < kLapFileCount; ++i) names[i] = LapFileNameIn(listing, LapFileNames[i]);
    return names;
}

}  // namespace virelap
