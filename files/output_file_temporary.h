// The new file a write fills beside its target, named ".NAME.NNNNNNNNN.tmp":
// removed again unless it was renamed over the target, and, when a killed
// run left one, removed by the next write to that target.
//
// Whether such a file is still being written is decided by a lock: a writer
// holds an exclusive flock on its file from before the file counts as made
// until after the rename, and the system drops the lock when the writer's
// process ends, however it ends. A file of that name whose lock can be taken
// is therefore left over; one whose lock is held is a live writer's, and
// stays. Where the file system has no locks (Node.js, under which the
// WebAssembly tool runs), the file is named ".NAME.NNNNNNNNN.unlocked.tmp",
// which no write takes for left over.
#pragma once

#include <string>

namespace virelap {

class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // Removes what killed writes to name left in folder, then makes a fresh
    // file there, locked; its mode is what the umask leaves of 0666. The
    // error number, or 0.
    int Create(const std::string& folder, const std::string& name);

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Closes the descriptor written through; the lock stays until the end.
    int Close();
    // Renamed over the target: nothing to remove any more.
    void Kept() { path_.clear(); }

  private:
    int fd_ = -1;
    int lock_ = -1;  // the same open file, which holds the lock
    std::string path_;
};

}  // namespace virelap
