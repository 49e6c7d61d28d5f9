// Watches the files of the track on screen and calls back once they have
// changed and then stayed quiet for a while. Editors save by writing a new
// file and renaming it over the old one, which ends the watch on the old
// file: the folder is watched too, and its parent, so that a folder removed,
// renamed or replaced is noticed as well. Each file is known by the name the
// lap-file lookup would choose and by what stat() says of it, so that a
// notice about another file of the folder is ignored. Only regular files are
// watched themselves: a device or a FIFO would notify on every write to it
// by any process.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/lap_files.h"

namespace virelap {

class TrackWatcher : public QObject {
  public:
    static constexpr int kQuietMilliseconds = 300;

    // onQuiet: the files have changed and been quiet since. onFolderGone: the
    // track's folder is no longer there; once it is again (or another is in
    // its place), onQuiet follows after the quiet time.
    TrackWatcher(std::function<void()> onQuiet, std::function<void()> onFolderGone);

    // From now on watches trackFile and the six lap files beside it, as the
    // lookup would choose them now: the files of the track on screen.
    void Watch(const std::string& trackFile);
    // Off: changes are not reported. Turned on again, files that differ from
    // those of the track on screen are reported as a change.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Calls back again after the quiet time, for a change that could not be
    // handled yet.
    void Postpone();
    // The paths of the folders and files watched now.
    std::vector<std::string> Watched() const;

  private:
    // What stat() says of a file under the name it would be read by: a new
    // file renamed over it, or a write to it, changes it. Of a file that is
    // not a regular one only what it is, not its times.
    struct Signature {
        std::string name;
        bool exists = false;
        bool regular = false;
        unsigned long long device = 0, inode = 0, size = 0;
        long long modified = 0, changed = 0;
        friend bool operator==(const Signature&, const Signature&) = default;
    };
    // The folder as it is, and the track file and lap files in it.
    struct Snapshot {
        bool folderThere = false;
        unsigned long long folderDevice = 0, folderInode = 0;
        std::array<Signature, 1 + kLapFileCount> files;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot Now() const;
    // Sets the watches to the folders and regular files as they are.
    void WatchAsNow(const Snapshot& now);
    void Noticed();

    std::function<void()> onQuiet_;
    std::function<void()> onFolderGone_;
    QFileSystemWatcher watcher_;
    QTimer quiet_;
    std::string folder_;
    std::string parent_;
    std::string trackName_;
    bool watching_ = false;
    // Each watched path with the device and inode its watch was set on.
    std::map<std::string, std::pair<unsigned long long, unsigned long long>> watched_;
    Snapshot onScreen_;  // at the last Watch
    Snapshot seen_;      // at the last notice
    bool folderGone_ = false;
    bool enabled_ = true;
};

}  // namespace virelap
