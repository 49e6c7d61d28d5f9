/*
 * Answers questions about a zip from its entry names alone. CheckZipListing belongs before the
 * others: once it has passed, names are unique, so the first match in FindZipMember is the only
 * one. File names are matched in any letter case where tracks and lap files are recognised, but
 * folders and whole member names are compared exactly.
 */
#include "files/zip_listing.h"

#include <algorithm>
#include <set>

#include "files/refusals.h"
#include "files/track_path.h"
#include "model/lap_files.h"

namespace virelap {

namespace {

// Tests each part between slashes. In "a/../b" the second part, from index 2, is ".." and the name
// is rejected; "a..b" is a single part and passes. The last part ends at name.size(), which puts
// start past the end and stops the loop.
bool LeavesTheArchive(const std::string& name) {
    if (name.empty() || name.front() == '/') return true;
    for (size_t start = 0; start <= name.size();) {
        const size_t slash = std::min(name.find('/', start), name.size());
        if (name.compare(start, slash - start, "..") == 0) return true;
        start = slash + 1;
    }
    return false;
}

// "" for a member at the top.
std::string MemberFolder(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

// A folder's own entry ("harbour/") is no file.
bool IsFolderEntry(const std::string& name) {
    return !name.empty() && name.back() == '/';
}

}  // namespace

StageResult CheckZipListing(const std::vector<ZipEntry>& entries, const std::string& archive) {
    const std::string zipName = FileNamePart(archive);
    std::set<std::string> seen;
    for (const ZipEntry& entry : entries) {
        if (LeavesTheArchive(entry.Name)) {
            return Refuse(refusals::ZipNameLeavesArchive(zipName, entry.Name), archive);
        }
        // insert reports false when the name is already in the set. Names that differ only in
        // letter case count as different.
        if (!seen.insert(entry.Name).second) {
            return Refuse(refusals::ZipDuplicateName(zipName, entry.Name), archive);
        }
    }
    return kGoOn;
}

// Two passes are needed because a lap file may be listed after the track beside it.
std::vector<std::string> ZipTrackMembers(const std::vector<ZipEntry>& entries) {
    // The folders that hold a lap file, found in one pass over the listing.
    std::set<std::string> lapFolders;
    for (const ZipEntry& entry : entries) {
        const std::string name = FileNamePart(entry.Name);
        if (std::any_of(LapFileNames.begin(), LapFileNames.end(), [&name](std::string_view lap) {
                return EqualIgnoringAsciiCase(name, lap);
            })) {
            lapFolders.insert(MemberFolder(entry.Name));
        }
    }
    std::vector<std::string> tracks;
    for (const ZipEntry& entry : entries) {
        if (IsFolderEntry(entry.Name) || !IsTrackFileName(FileNamePart(entry.Name))) continue;
        if (lapFolders.contains(MemberFolder(entry.Name))) tracks.push_back(entry.Name);
    }
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

std::vector<std::string> NamesInZipFolder(const std::vector<ZipEntry>& entries,
                                          const std::string& folder) {
    std::vector<std::string> names;
    for (const ZipEntry& entry : entries) {
        // Without the first test, the entry "harbour/" would count as a file with an empty name in
        // "harbour". Files in deeper folders fail the second test.
        if (IsFolderEntry(entry.Name) || MemberFolder(entry.Name) != folder) continue;
        // The extra 1 drops the slash: for "harbour", "harbour/Pit.LP" is cut at 8 and gives
        // "Pit.LP".
        names.push_back(folder.empty() ? entry.Name : entry.Name.substr(folder.size() + 1));
    }
    return names;
}

std::optional<size_t> FindZipMember(const std::vector<ZipEntry>& entries, const std::string& name) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Name == name) return i;
    }
    return std::nullopt;
}

}  // namespace virelap
