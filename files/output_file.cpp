#include "files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <random>

#include "files/descriptor_stream.h"
#include "files/file_identity.h"
#include "files/output_refusal.h"
#include "files/track_path.h"

namespace virelap {

namespace {

// Room for the temporary file's prefix and suffix within a name's 255 bytes.
constexpr size_t kNameBytesKept = 200;
constexpr int kNameAttempts = 100;

// The new file beside the target: removed again unless it was renamed over it.
class TemporaryFile {
  public:
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    // A fresh name in folder; the mode is what the umask leaves of 0666.
    int Create(const std::string& folder, const std::string& name) {
        std::random_device seed;
        std::mt19937_64 random(seed());
        const std::string stem = folder + "/." + name.substr(0, kNameBytesKept) + ".";
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string path = stem + std::to_string(random() % 1000000000) + ".tmp";
            do {
                fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            } while (fd_ < 0 && errno == EINTR);
            if (fd_ >= 0) {
                path_ = std::move(path);
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        // Linux frees the descriptor even when close reports an error.
        return result == 0 || errno == EINTR ? 0 : errno;
    }
    // Renamed: nothing to remove any more.
    void Kept() { path_.clear(); }

  private:
    int fd_ = -1;
    std::string path_;
};

OutputStatus FromErrno(int error) {
    return OutputStatus::Failed(ErrorText(error));
}

// Runs the writer into the descriptor, through the buffer that checks each write.
OutputStatus Fill(int fd, const ContentWriter& write) {
    DescriptorStream out(fd);
    write(out);
    out.flush();
    if (out) return OutputStatus::Ok();
    return out.Error() != 0 ? FromErrno(out.Error())
                            : OutputStatus::Failed("the content could not be made");
}

// A device or a pipe (/dev/null, /dev/stdout, a FIFO) holds no content to
// keep, and renaming a file over it would put a file in its place: it is
// written as it goes.
OutputStatus WriteAsItGoes(const std::string& path, const ContentWriter& write) {
    int fd;
    do {
        // A FIFO without a reader fails at once instead of hanging the window.
        fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return FromErrno(errno);
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return FromErrno(errno);
    return Fill(fd, write);
}

// The rename is in the folder's own entries: flushed too, so that it
// outlasts a crash. The target is already the new file, so a failure here
// changes nothing of the outcome.
void FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string ErrorText(int error) {
#ifdef __GLIBC__
    const char* text = ::strerrordesc_np(error);
#else
    // Emscripten's C library has no strerrordesc_np; its texts are musl's.
    const char* text = std::strerror(error);
#endif
    return text != nullptr ? text : "Unknown error " + std::to_string(error);
}

OutputStatus WriteOutputFile(const std::string& target, std::span<const std::string> inputs,
                             const ContentWriter& write) {
    if (std::optional<std::string> refused = OutputRefusal(target, inputs)) {
        return OutputStatus::Failed(*refused);
    }
    const std::string destination = ResolvedPath(target);
    struct stat existing {};
    const bool exists = ::stat(destination.c_str(), &existing) == 0;
    const int missing = errno;
    // A link that leads nowhere (or to a descriptor that is not open) is never
    // replaced by a file of its own.
    if (struct stat entry{}; !exists && ::lstat(destination.c_str(), &entry) == 0) {
        return FromErrno(missing);
    }
    if (exists && S_ISDIR(existing.st_mode)) return FromErrno(EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) return WriteAsItGoes(destination, write);

    const std::string folder = FolderPart(destination);
    TemporaryFile file;
    if (const int error = file.Create(folder, FileNamePart(destination))) return FromErrno(error);
    // A file replaced keeps its permissions.
    if (exists && ::fchmod(file.fd(), existing.st_mode & 07777) != 0) return FromErrno(errno);
    if (const OutputStatus filled = Fill(file.fd(), write); !filled.ok()) return filled;
    if (::fsync(file.fd()) != 0) return FromErrno(errno);
    if (const int error = file.Close()) return FromErrno(error);
    if (::rename(file.path().c_str(), destination.c_str()) != 0) return FromErrno(errno);
    file.Kept();
    FlushFolder(folder);
    return OutputStatus::Ok();
}

OutputStatus WriteOutputFile(const std::string& target, std::span<const std::string> inputs,
                             std::string_view bytes) {
    return WriteOutputFile(target, inputs, [bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
}

}  // namespace virelap
