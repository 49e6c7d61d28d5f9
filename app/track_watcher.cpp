#include "app/track_watcher.h"

#include <sys/stat.h>

#include <QFile>
#include <utility>

#include "files/file_identity.h"
#include "files/lap_file_lookup.h"
#include "files/track_path.h"

namespace virelap {

namespace {

QString Decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

bool Stat(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

TrackWatcher::TrackWatcher(std::function<void()> onQuiet, std::function<void()> onFolderGone)
    : onQuiet_(std::move(onQuiet)), onFolderGone_(std::move(onFolderGone)) {
    quiet_.setSingleShot(true);
    quiet_.setTimerType(Qt::PreciseTimer);
    quiet_.setInterval(kQuietMilliseconds);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (enabled_) onQuiet_();
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Noticed(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Noticed(); });
}

TrackWatcher::Snapshot TrackWatcher::Now() const {
    Snapshot now;
    struct stat info {};
    if (!Stat(folder_, info) || !S_ISDIR(info.st_mode)) return now;
    now.folderThere = true;
    now.folderDevice = static_cast<unsigned long long>(info.st_dev);
    now.folderInode = static_cast<unsigned long long>(info.st_ino);
    for (size_t i = 0; i < now.files.size(); ++i) {
        Signature& file = now.files[i];
        file.name = i == 0 ? trackName_ : ChosenLapFileName(folder_, LapFileNames[i - 1]);
        if (!Stat(folder_ + "/" + file.name, info)) continue;
        file.exists = true;
        file.regular = S_ISREG(info.st_mode);
        file.device = static_cast<unsigned long long>(info.st_dev);
        file.inode = static_cast<unsigned long long>(info.st_ino);
        if (!file.regular) continue;
        file.size = static_cast<unsigned long long>(info.st_size);
        file.modified = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
        file.changed = info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec;
    }
    return now;
}

void TrackWatcher::WatchAsNow(const Snapshot& now) {
    std::map<std::string, std::pair<unsigned long long, unsigned long long>> wanted;
    struct stat info {};
    if (Stat(parent_, info) && S_ISDIR(info.st_mode)) {
        wanted[parent_] = {info.st_dev, info.st_ino};
    }
    if (now.folderThere) {
        wanted[folder_] = {now.folderDevice, now.folderInode};
        for (const Signature& file : now.files) {
            if (file.regular) wanted[folder_ + "/" + file.name] = {file.device, file.inode};
        }
    }
    // A watch on a file that was replaced, or one the system ended, is set again.
    const QStringList files = watcher_.files();
    const QStringList folders = watcher_.directories();
    for (auto it = watched_.begin(); it != watched_.end();) {
        const QString path = Decoded(it->first);
        const bool listed = files.contains(path) || folders.contains(path);
        const auto want = wanted.find(it->first);
        if (listed && want != wanted.end() && want->second == it->second) {
            ++it;
            continue;
        }
        if (listed) watcher_.removePath(path);
        it = watched_.erase(it);
    }
    for (const auto& [path, identity] : wanted) {
        if (!watched_.contains(path) && watcher_.addPath(Decoded(path))) watched_[path] = identity;
    }
}

std::vector<std::string> TrackWatcher::Watched() const {
    std::vector<std::string> paths;
    for (const auto& entry : watched_) paths.push_back(entry.first);
    return paths;
}

void TrackWatcher::Watch(const std::string& trackFile) {
    folder_ = ResolvedPath(FolderPart(trackFile));
    parent_ = FolderPart(folder_);
    trackName_ = FileNamePart(trackFile);
    watching_ = true;
    folderGone_ = false;
    quiet_.stop();
    onScreen_ = Now();
    seen_ = onScreen_;
    WatchAsNow(onScreen_);
}

void TrackWatcher::Noticed() {
    if (!watching_) return;
    const Snapshot now = Now();
    WatchAsNow(now);
    if (!enabled_) return;
    if (!now.folderThere) {
        quiet_.stop();
        seen_ = now;
        if (!std::exchange(folderGone_, true)) onFolderGone_();
        return;
    }
    // A folder back in its place, or another in its place, is always a change.
    const bool back = std::exchange(folderGone_, false);
    if (!back && now == seen_) return;
    seen_ = now;
    quiet_.start();  // again from the start while the files keep changing
}

void TrackWatcher::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) {
        quiet_.stop();
        return;
    }
    // What changed while off counts against the track on screen.
    seen_ = onScreen_;
    folderGone_ = false;
    Noticed();
}

void TrackWatcher::Postpone() {
    if (enabled_) quiet_.start();
}

}  // namespace virelap
