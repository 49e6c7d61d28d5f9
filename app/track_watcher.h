// Watches the files of the track on screen and calls back once they have
// changed and then stayed quiet for a while. Editors save by writing a new
// file and renaming it over the old one, which ends the watch on the old
// file: the folders are watched too, and each file is known by what stat()
// says of it, so that a notice about another file of the folder is ignored.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace virelap {

class TrackWatcher : public QObject {
  public:
    static constexpr int kQuietMilliseconds = 300;

    explicit TrackWatcher(std::function<void()> onQuiet);

    // Watches exactly these files from now on, as they are now.
    void Watch(const std::vector<std::string>& files);
    // Off: changes are not reported. Turned on again, the files as they are
    // then count as unchanged.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Calls back again after the quiet time, for a change that could not be
    // handled yet.
    void Postpone();
    const std::vector<std::string>& Files() const { return files_; }

  private:
    // What stat() says of a file: a new file renamed over it, or a write to
    // it, changes it; nothing when the file is gone.
    struct Signature {
        bool exists = false;
        unsigned long long device = 0, inode = 0, size = 0;
        long long modified = 0, changed = 0;
        friend bool operator==(const Signature&, const Signature&) = default;
    };
    static Signature SignatureOf(const std::string& file);
    std::vector<Signature> SignaturesNow() const;
    void Noticed();
    void WatchAgain();

    std::function<void()> onQuiet_;
    QFileSystemWatcher watcher_;
    QTimer quiet_;
    std::vector<std::string> files_;
    std::vector<Signature> seen_;
    bool enabled_ = true;
};

}  // namespace virelap
