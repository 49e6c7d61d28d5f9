// An output stream over an open descriptor that keeps its first error: after
// it nothing more is written and the stream stays bad, so that a writer
// learns at its end whether everything arrived, and why not.
#pragma once

#include <sys/types.h>

#include <array>
#include <ostream>
#include <streambuf>

namespace virelap {

class DescriptorBuffer : public std::streambuf {
  public:
    explicit DescriptorBuffer(int fd);
    // The error number of the first write that failed, or 0.
    int Error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    static constexpr size_t kBufferBytes = 64 * 1024;
    bool Drain();
    void StartWriteback(off_t added);

    int fd_;
    int error_ = 0;
    off_t written_ = 0;  // bytes written into the descriptor
    off_t sent_ = 0;     // of which sent to the disk
    std::array<char, kBufferBytes> buffer_{};
};

// The descriptor stays open: it is not the stream's.
class DescriptorStream : public std::ostream {
  public:
    explicit DescriptorStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }
    int Error() const { return buffer_.Error(); }

  private:
    DescriptorBuffer buffer_;
};

}  // namespace virelap
