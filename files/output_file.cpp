#include "files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "files/descriptor_stream.h"
#include "files/output_file_target.h"
#include "files/output_file_temporary.h"
#include "files/output_refusal.h"
#include "files/track_path.h"

namespace virelap {

namespace {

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

// A device or a pipe (/dev/null, a FIFO) holds no content to keep, and
// renaming a file over it would put a file in its place: it is written as it
// goes, after what it holds.
OutputStatus WriteAsItGoes(const std::string& path, const ContentWriter& write) {
    int fd;
    do {
        // A FIFO without a reader fails at once instead of hanging the window.
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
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

bool WrittenAsStream(const std::string& path) {
    const OutputTarget::Kind kind = FindOutputTarget(path).kind;
    return kind == OutputTarget::Kind::Stream || kind == OutputTarget::Kind::Descriptor;
}

OutputStatus WriteOutputFile(const std::string& target, std::span<const std::string> inputs,
                             const ContentWriter& write) {
    if (std::optional<std::string> refused = OutputRefusal(target, inputs)) {
        return OutputStatus::Failed(*refused);
    }
    const OutputTarget found = FindOutputTarget(target);
    switch (found.kind) {
        case OutputTarget::Kind::Refused:
            return FromErrno(found.error);
        case OutputTarget::Kind::Descriptor:
            // Written where the descriptor stands, as the process's own
            // writes to it are.
            return Fill(found.descriptor, write);
        case OutputTarget::Kind::Stream:
            return WriteAsItGoes(found.path, write);
        case OutputTarget::Kind::File:
            break;
    }
    const std::string& destination = found.path;
    const bool exists = found.exists;
    const struct stat& existing = found.existing;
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
