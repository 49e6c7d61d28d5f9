#include "files/descriptor_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace virelap {

namespace {

constexpr off_t kWritebackBytes = off_t{1} << 20;

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + kBufferBytes);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorBuffer::sync() {
    return Drain() ? 0 : -1;
}

bool DescriptorBuffer::Drain() {
    if (error_ != 0) return false;
    const char* from = pbase();
    while (from < pptr()) {
        const ssize_t written = ::write(fd_, from, static_cast<size_t>(pptr() - from));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error_ = written < 0 ? errno : EIO;
            return false;
        }
        from += written;
    }
    StartWriteback(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + kBufferBytes);
    return true;
}

// Sends what was written so far on its way to the disk without waiting, so
// that an fsync at the end waits for little more than the last piece. Only a
// hint, of Linux's C library: a pipe or a device refuses it, and nothing
// depends on it.
void DescriptorBuffer::StartWriteback(off_t added) {
    written_ += added;
    if (written_ - sent_ < kWritebackBytes) return;
#ifdef __GLIBC__
    ::sync_file_range(fd_, sent_, written_ - sent_, SYNC_FILE_RANGE_WRITE);
#endif
    sent_ = written_;
}

}  // namespace virelap
