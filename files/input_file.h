// A track or lap file open for reading. The descriptor is closed when the
// object goes, so every way out of a reader closes its file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/io_status.h"

namespace virelap {

class InputFile {
  public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Read only: the viewer writes nothing, so a read-only track opens too.
    // Never blocks, so a FIFO given as a track cannot hang the window.
    IoStatus Open(const std::string& path);
    // A member of an archive, already unpacked: read from memory under the
    // path that names it.
    void OpenBytes(const std::string& path, std::vector<uint8_t> bytes);
    // Fills all of bytes or fails; meeting the end of the file first fails
    // with IoStatus::EndOfFile().
    IoStatus ReadExact(std::span<uint8_t> bytes);
    // Positions from 2^31 on are no valid file position and fail with EINVAL.
    IoStatus SeekTo(uint64_t position);
    IoStatus Size(int64_t& bytes) const;
    // Whether the file open is a regular file (no FIFO, device or folder).
    bool IsRegularFile() const;
    // The path given to the last Open, whether or not it opened: what an I/O
    // error report names.
    const std::string& Path() const { return path_; }

  private:
    int fd_ = -1;
    std::string path_;
    // Of OpenBytes: the member and the position in it.
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace virelap
