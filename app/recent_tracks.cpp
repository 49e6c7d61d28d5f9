#include "app/recent_tracks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "session/track_stamps.h"

namespace virelap {

namespace {
constexpr const char* kKey = "recentTracks";

// The file a track is read from is there: the zip of a track in a zip.
bool StillThere(const QString& track) {
    const std::string onDisk = WatchedPath(QFile::encodeName(track).toStdString());
    return QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(onDisk)));
}
}  // namespace

QStringList RecentTracks::Existing() const {
    // The settings file may have been written by hand: each track once, as
    // Add keeps it, and no more than the menu holds.
    QStringList existing;
    for (const QString& entry : QSettings().value(kKey).toStringList()) {
        const QString path = QDir::cleanPath(QFileInfo(entry).absoluteFilePath());
        if (!existing.contains(path) && StillThere(path)) existing.push_back(path);
        if (existing.size() == kMaxTracks) break;
    }
    return existing;
}

void RecentTracks::Add(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList tracks = Existing();
    tracks.removeAll(absolute);
    tracks.prepend(absolute);
    QSettings().setValue(kKey, tracks.mid(0, kMaxTracks));
}

void RecentTracks::Clear() {
    QSettings().remove(kKey);
}

void FillRecentMenu(QMenu& menu, RecentTracks& recent,
                    const std::function<void(const QString& path)>& open) {
    menu.clear();
    const QStringList tracks = recent.Existing();
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        QString caption = tracks[i];
        caption.replace("&", "&&");
        const QString path = tracks[i];
        menu.addAction(QString("&%1 %2").arg(i + 1).arg(caption), [open, path] { open(path); });
    }
    if (!tracks.isEmpty()) menu.addSeparator();
    // The menu is filled afresh each time it opens.
    QAction* clear = menu.addAction("Clear Menu", [&recent] { recent.Clear(); });
    clear->setObjectName("ClearMenu");
    clear->setEnabled(!tracks.isEmpty());
}

}  // namespace virelap
