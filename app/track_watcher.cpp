#include "app/track_watcher.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

namespace virelap {

TrackWatcher::TrackWatcher(std::function<void()> onQuiet) : onQuiet_(std::move(onQuiet)) {
    quiet_.setSingleShot(true);
    quiet_.setTimerType(Qt::PreciseTimer);
    quiet_.setInterval(kQuietMilliseconds);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (enabled_) onQuiet_();
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Noticed(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Noticed(); });
}

TrackWatcher::Signature TrackWatcher::SignatureOf(const std::string& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return {};
    return {true,
            static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino),
            static_cast<unsigned long long>(info.st_size),
            info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
            info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
}

std::vector<TrackWatcher::Signature> TrackWatcher::SignaturesNow() const {
    std::vector<Signature> now;
    now.reserve(files_.size());
    for (const std::string& file : files_) now.push_back(SignatureOf(file));
    return now;
}

void TrackWatcher::Watch(const std::vector<std::string>& files) {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    quiet_.stop();
    files_ = files;
    seen_ = SignaturesNow();
    QStringList folders;
    for (const std::string& file : files_) {
        const QString folder = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).path();
        if (!folders.contains(folder)) folders.push_back(folder);
    }
    if (!folders.isEmpty()) watcher_.addPaths(folders);
    WatchAgain();
}

// A file replaced by a rename is a new file: its watch has to be set again.
void TrackWatcher::WatchAgain() {
    const QStringList watched = watcher_.files();
    for (const std::string& file : files_) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(file));
        if (!watched.contains(name) && QFileInfo::exists(name)) watcher_.addPath(name);
    }
}

void TrackWatcher::Noticed() {
    WatchAgain();
    if (!enabled_) return;
    std::vector<Signature> now = SignaturesNow();
    if (now == seen_) return;
    seen_ = std::move(now);
    quiet_.start();  // again from the start while the files keep changing
}

void TrackWatcher::SetEnabled(bool enabled) {
    if (enabled && !enabled_) seen_ = SignaturesNow();
    if (!enabled) quiet_.stop();
    enabled_ = enabled;
}

void TrackWatcher::Postpone() {
    if (enabled_) quiet_.start();
}

}  // namespace virelap
