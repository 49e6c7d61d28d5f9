/*
 * Takes stat() stamps of a track file and its lap files, and keeps the QFileSystemWatcher in line
 * with what is on disk. A notice carries no path: the owner calls Stamps to learn the present
 * state, and that call also renews the watches through WatchAsNow. watched_ holds the device and
 * inode behind each path, which is how a replaced file or folder is told from an unchanged one.
 */
#include "app/track_watcher.h"

#include <sys/stat.h>

#include <QFile>
#include <set>

#include "session/file_names.h"

namespace virelap {

namespace {

using Identity = std::pair<unsigned long long, unsigned long long>;

QString Decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// stat() follows links, so a link to a folder gives the identity of the folder it leads to. A
// missing path or one that is no folder gives nothing.
std::optional<Identity> FolderAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

// The folder of path and every folder above it, the root first.
std::vector<std::string> FoldersOn(const std::string& path) {
    std::vector<std::string> folders;
    // For /a/b/t.trk the loop collects /a/b, /a and /, which the return turns round. It ends only
    // at "/" or ".".
    for (std::string folder = FolderPart(path);; folder = FolderPart(folder)) {
        folders.push_back(folder);
        if (folder == "/" || folder == ".") break;
    }
    return {folders.rbegin(), folders.rend()};
}

}  // namespace

TrackStamps StampFiles(const std::string& trackFile,
                       const std::array<std::string, 1 + kLapFileCount>& names) {
    TrackStamps now;
    const std::string folder = FolderPart(WatchedPath(trackFile));
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return now;
    now.FolderThere = true;
    now.FolderDevice = static_cast<uint64_t>(info.st_dev);
    now.FolderInode = static_cast<uint64_t>(info.st_ino);
    for (size_t i = 0; i < now.Files.size(); ++i) {
        FileStamp& file = now.Files[i];
        file.Name = names[i];
        // The name is stored before this test, so a file that is missing still keeps its name in
        // the stamp.
        if (file.Name.empty() || ::stat((folder + "/" + file.Name).c_str(), &info) != 0) continue;
        file.Exists = true;
        file.Regular = S_ISREG(info.st_mode);
        file.Device = static_cast<uint64_t>(info.st_dev);
        file.Inode = static_cast<uint64_t>(info.st_ino);
        // Anything but a regular file keeps its identity but gets no size or times.
        if (!file.Regular) continue;
        file.Size = static_cast<uint64_t>(info.st_size);
        // Seconds and nanoseconds become one number: 5 s and 250 ns give 5000000250. The change
        // time is kept as well because setting a file's modification time back still moves it.
        file.Modified = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
        file.Changed = info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec;
    }
    return now;
}

TrackStamps StampFiles(const std::string& trackFile, std::optional<FolderListing>& listing) {
    listing = ListFolder(FolderPart(WatchedPath(trackFile)));
    return StampFiles(trackFile, WatchedNames(trackFile, listing));
}

TrackWatcher::TrackWatcher(std::function<void()> onNotice) : onNotice_(std::move(onNotice)) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { onNotice_(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { onNotice_(); });
}

void TrackWatcher::Watch(const std::string& trackFile, const TrackStamps& now) {
    // Must come first, since WatchAsNow dereferences trackFile_.
    trackFile_ = trackFile;
    WatchAsNow(now);
}

// Gives nothing until Watch has been called once.
std::optional<TrackStamps> TrackWatcher::Stamps() {
    if (!trackFile_) return std::nullopt;
    std::optional<FolderListing> listing;
    const TrackStamps now = StampFiles(*trackFile_, listing);
    WatchAsNow(now);
    return now;
}

void TrackWatcher::WatchAsNow(const TrackStamps& now) {
    // Every folder on the path as given and on the path its links lead to,
    // each place once: two watches on one folder would be one to the system.
    std::map<std::string, Identity> wanted;
    std::set<Identity> places;
    const auto want = [&](const std::string& path, const Identity& identity) {
        // The first path to reach a place wins. The path as given is walked before the resolved
        // one, so a folder found on both is watched under its given name.
        if (places.insert(identity).second) wanted[path] = identity;
    };
    const std::string onDisk = WatchedPath(*trackFile_);
    const std::string folder = FolderPart(onDisk);
    std::vector<std::string> folders = FoldersOn(onDisk);
    // FoldersOn drops the last part of its argument; the added "/." is what it drops, so
    // /data/tracks itself stays in the list.
    const std::vector<std::string> resolved = FoldersOn(ResolvedPath(folder) + "/.");
    folders.insert(folders.end(), resolved.begin(), resolved.end());
    for (const std::string& path : folders) {
        // A folder that is gone is skipped, but those above it that exist stay watched, so its
        // return can be noticed.
        if (const std::optional<Identity> identity = FolderAt(path)) want(path, *identity);
    }
    if (now.FolderThere) {
        for (const FileStamp& file : now.Files) {
            if (file.Regular) want(folder + "/" + file.Name, {file.Device, file.Inode});
        }
    }
    // A watch on a file that was replaced, or one the system ended, is set again.
    const QStringList files = watcher_.files();
    const QStringList dirs = watcher_.directories();
    for (auto it = watched_.begin(); it != watched_.end();) {
        const QString path = Decoded(it->first);
        const bool listed = files.contains(path) || dirs.contains(path);
        const auto kept = wanted.find(it->first);
        // A watch stays only if the system still lists it, its path is still wanted and the
        // identity is the same. A save by rename that turns inode 41 into 57 fails the last test,
        // so the path is removed here and added again below.
        if (listed && kept != wanted.end() && kept->second == it->second) {
            ++it;
            continue;
        }
        if (listed) watcher_.removePath(path);
        it = watched_.erase(it);
    }
    for (const auto& [path, identity] : wanted) {
        // Recorded only when addPath succeeds, so a path that failed is tried again at the next
        // call.
        if (!watched_.contains(path) && watcher_.addPath(Decoded(path))) watched_[path] = identity;
    }
}

std::vector<std::string> TrackWatcher::Watched() const {
    std::vector<std::string> paths;
    for (const auto& entry : watched_) paths.push_back(entry.first);
    return paths;
}

}  // namespace virelap
