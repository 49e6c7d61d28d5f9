// What the open asks of a zip reader: the archive's listing and a member's
// bytes, inflated whole. The core reads no zip itself; each shell gives the
// reader it has (libzip in the window and virelap-dump, the browser's on the
// page), so the core builds without any zip library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace virelap {

struct ZipEntry {
    std::string Name;         // as the archive's directory gives it, "/" between folders
    uint64_t Size = 0;        // unpacked, as the directory declares it
    uint64_t PackedSize = 0;  // as stored
    bool Encrypted = false;
};

// How a zip operation ended.
struct ZipStatus {
    enum class Fault {
        None,
        Io,           // the archive's file could not be read: Errno says why
        NotZip,       // no zip directory at all
        Damaged,      // a directory or member that ends early or fails its check
        Encrypted,    // a member that needs a password
        Unsupported,  // a member packed in a way the reader does not unpack
    };
    Fault fault = Fault::None;
    int Errno = 0;  // of Fault::Io

    bool ok() const { return fault == Fault::None; }
    friend bool operator==(const ZipStatus&, const ZipStatus&) = default;
};

// One archive, open: its listing is read once and stays as it was read.
class ZipArchive {
  public:
    virtual ~ZipArchive() = default;
    virtual const std::vector<ZipEntry>& Entries() const = 0;
    // The member at `index` of Entries(), unpacked whole. More bytes than the
    // member's declared Size are never unpacked: a member that holds more is
    // Damaged.
    virtual ZipStatus Read(size_t index, std::vector<uint8_t>& bytes) = 0;
};

class ZipReader {
  public:
    virtual ~ZipReader() = default;
    // Opens the file at path read only, and reads its listing.
    virtual ZipStatus Open(const std::string& path, std::unique_ptr<ZipArchive>& archive) const = 0;
};

// The reader every open of a zip uses, given once by the shell at its start;
// nullptr (where no shell gave one) refuses every zip.
void UseZipReader(const ZipReader* reader);
const ZipReader* CurrentZipReader();

}  // namespace virelap
