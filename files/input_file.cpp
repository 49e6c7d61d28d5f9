#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace virelap {

namespace {
constexpr uint64_t kFirstInvalidPosition = uint64_t{1} << 31;
}  // namespace

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

IoStatus InputFile::Open(const std::string& path) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    path_ = path;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return IoStatus::FromErrno(errno);
    fd_ = fd;
    return IoStatus::Ok();
}

IoStatus InputFile::ReadExact(std::span<uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd_, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return IoStatus::FromErrno(errno);
        }
        if (got == 0) return IoStatus::EndOfFile();
        done += static_cast<size_t>(got);
    }
    return IoStatus::Ok();
}

IoStatus InputFile::SeekTo(uint64_t position) {
    if (position >= kFirstInvalidPosition) return IoStatus::FromErrno(EINVAL);
    if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) {
        return IoStatus::FromErrno(errno);
    }
    return IoStatus::Ok();
}

IoStatus InputFile::Size(int64_t& bytes) const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return IoStatus::FromErrno(errno);
    bytes = static_cast<int64_t>(info.st_size);
    return IoStatus::Ok();
}

bool InputFile::IsRegularFile() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace virelap
