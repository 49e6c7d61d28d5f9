// The window's eyes for the reload policy (session/reload_policy.h): stamps
// the track's files with stat() and hears of changes from the file system.
// Editors save by writing a new file and renaming it over the old one, which
// ends the watch on the old file: the folders are watched too, every one on
// the track's path as given and on the path its links lead to, so that a
// folder above it removed, renamed or replaced, or a link pointed elsewhere,
// is noticed; a watch is set again on whatever is in a watched place after
// each notice. Only regular files are watched themselves: a device or a FIFO
// would notify on every write to it by any process.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/track_stamps.h"

namespace virelap {

// The stamps of trackFile (absolute, as given: its links not resolved) and
// of the lap files named in its folder.
TrackStamps StampFiles(const std::string& trackFile,
                       const std::array<std::string, 1 + kLapFileCount>& names);
// The same of the seven files the lookup chooses in the folder's listing,
// which listing receives.
TrackStamps StampFiles(const std::string& trackFile, std::optional<FolderListing>& listing);

class TrackWatcher : public QObject {
  public:
    // onNotice: something watched may have changed.
    explicit TrackWatcher(std::function<void()> onNotice);

    // From now on watches trackFile (absolute) and its lap files, as they
    // are now.
    void Watch(const std::string& trackFile, const TrackStamps& now);
    // The files watched as they are now; the watches follow them there.
    std::optional<TrackStamps> Stamps();
    // The paths of the folders and files watched now.
    std::vector<std::string> Watched() const;

  private:
    // Sets the watches to the folders and regular files as they are.
    void WatchAsNow(const TrackStamps& now);

    std::function<void()> onNotice_;
    QFileSystemWatcher watcher_;
    std::optional<std::string> trackFile_;
    // Each watched path with the device and inode its watch was set on.
    std::map<std::string, std::pair<unsigned long long, unsigned long long>> watched_;
};

}  // namespace virelap
