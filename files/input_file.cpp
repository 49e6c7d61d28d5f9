/*
 * Serves reads from either an open descriptor or a block of bytes in memory, told apart by whether
 * fd_ is negative. Opening either way drops the earlier source, so one object can be used again.
 * For a descriptor the system keeps the read position; position_ counts only for the bytes in
 * memory.
 */
#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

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
    // Cleared before the attempt, so that after a failed open a read meets an empty source and not
    // the previous member.
    bytes_.clear();
    position_ = 0;
    path_ = path;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return IoStatus::FromErrno(errno);
    fd_ = fd;
    return IoStatus::Ok();
}

void InputFile::OpenBytes(const std::string& path, std::vector<uint8_t> bytes) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    path_ = path;
    bytes_ = std::move(bytes);
    position_ = 0;
}

IoStatus InputFile::ReadExact(std::span<uint8_t> bytes) {
    if (fd_ < 0) {
        // position_ never exceeds the size, so this subtraction cannot wrap. A short read still
        // copies what is left and moves to the end.
        const size_t held = std::min(bytes.size(), bytes_.size() - position_);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), held, bytes.begin());
        position_ += held;
        return held == bytes.size() ? IoStatus::Ok() : IoStatus::EndOfFile();
    }
    size_t done = 0;
    // One read may deliver less than asked for, so the loop goes on until the span is full, the
    // file ends or an error other than an interruption occurs.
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
    if (fd_ < 0) {
        // As lseek: a position past the end is allowed, and reading there meets the end.
        position_ = std::min(static_cast<size_t>(position), bytes_.size());
        return IoStatus::Ok();
    }
    if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) {
        return IoStatus::FromErrno(errno);
    }
    return IoStatus::Ok();
}

IoStatus InputFile::Size(int64_t& bytes) const {
    if (fd_ < 0) {
        bytes = static_cast<int64_t>(bytes_.size());
        return IoStatus::Ok();
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return IoStatus::FromErrno(errno);
    bytes = static_cast<int64_t>(info.st_size);
    return IoStatus::Ok();
}

// False for bytes in memory, since fstat fails on the descriptor -1.
bool InputFile::IsRegularFile() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace virelap
