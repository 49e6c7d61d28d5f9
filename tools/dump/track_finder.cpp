#include "tools/dump/track_finder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "files/track_path.h"
#include "files/zip_path.h"
#include "files/zip_track.h"

namespace virelap::dump {

namespace {

namespace fs = std::filesystem;

class Walk {
  public:
    explicit Walk(std::vector<FoundPath>& found) : found_(found) {}

    void FromPath(const std::string& path) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            const size_t before = found_.size();
            if (IsZipFileName(path)) FromZip(path);
            // A file, or what its open will say is wrong (a zip given that holds no track).
            if (found_.size() == before) found_.push_back({path, 0, {}});
            return;
        }
        if (!FirstVisit(info)) return;
        // Depth first, each folder's entries in the order of their names, so
        // that a folder reached by two names is always listed under the same.
        std::vector<fs::path> folders{fs::path(path)};
        while (!folders.empty()) {
            const fs::path folder = std::move(folders.back());
            folders.pop_back();
            const std::vector<fs::path> inside = List(folder);
            folders.insert(folders.end(), inside.rbegin(), inside.rend());
        }
    }

  private:
    // Each track the zip holds; the zip itself where it cannot be read, so
    // that its open says why.
    void FromZip(const std::string& zip) {
        std::vector<std::string> tracks;
        if (ListZipTracks(zip, tracks)) {
            found_.push_back({zip, 0, {}});
            return;
        }
        for (std::string& track : tracks) {
            found_.push_back({ZipMemberPathText(zip, track), 0, std::move(track)});
        }
    }

    // A folder is walked once, however many names lead to it.
    bool FirstVisit(const struct stat& folder) {
        return visited_.insert({folder.st_dev, folder.st_ino}).second;
    }

    // The tracks in folder; returns its folders not yet visited, by name.
    std::vector<fs::path> List(const fs::path& folder) {
        std::error_code error;
        std::vector<fs::path> entries;
        for (fs::directory_iterator entry(folder, error);
             !error && entry != fs::directory_iterator(); entry.increment(error)) {
            entries.push_back(entry->path());
        }
        // A folder listed but not searched shows names whose files it keeps shut.
        struct stat self {};
        if (!error && ::stat((folder / ".").c_str(), &self) != 0) {
            error.assign(errno, std::generic_category());
        }
        if (error) {
            found_.push_back({folder.string(), error.value(), {}});
            return {};
        }
        std::sort(entries.begin(), entries.end());
        std::vector<fs::path> folders;
        for (const fs::path& path : entries) {
            struct stat info {};
            // Through links; one that leads nowhere is a track its open refuses.
            const bool reached = ::stat(path.c_str(), &info) == 0;
            if (reached && S_ISDIR(info.st_mode)) {
                if (FirstVisit(info)) folders.push_back(path);
            } else if (IsTrackFileName(path.filename().string())) {
                found_.push_back({path.string(), 0, {}});
            } else if (IsZipFileName(path.filename().string())) {
                FromZip(path.string());
            }
        }
        return folders;
    }

    std::vector<FoundPath>& found_;
    std::set<std::pair<dev_t, ino_t>> visited_;
};

}  // namespace

std::vector<FoundPath> FindTracks(const std::vector<std::string>& paths) {
    std::vector<FoundPath> found;
    Walk walk(found);
    for (const std::string& path : paths) walk.FromPath(path);
    const auto byPath = [](const FoundPath& a, const FoundPath& b) { return a.path < b.path; };
    const auto samePath = [](const FoundPath& a, const FoundPath& b) { return a.path == b.path; };
    std::sort(found.begin(), found.end(), byPath);
    found.erase(std::unique(found.begin(), found.end(), samePath), found.end());
    return found;
}

}  // namespace virelap::dump
