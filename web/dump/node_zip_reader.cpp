/*
 * Opens a zip through a file descriptor and unpacks members on demand, with Node's zlib doing the
 * inflating. Open makes the archive object, which owns the descriptor, and has it list the central
 * directory once. Entries then answers from memory, while Read goes back to the file for one
 * member. Every read goes through ReadAt, which refuses a range beyond the size taken at opening,
 * and failures come back as a ZipStatus.
 */
#include "web/dump/node_zip_reader.h"

#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "files/zip_file.h"

namespace virelap::web {

namespace {

using Fault = ZipStatus::Fault;

// Inflates the raw deflate stream of `packed` into at most `most` bytes at
// `out`: the count unpacked, -1 where the stream is damaged or unpacks to
// more than `most`.
EM_JS(double, InflateRaw, (const uint8_t* packed, double size, uint8_t* out, double most), {
    try {
        // Zip members carry bare deflate data without a zlib header, hence the raw call. Output
        // beyond maxOutputLength makes zlib throw, which ends in the catch as -1.
        const unpacked = require('zlib').inflateRawSync(HEAPU8.subarray(packed, packed + size),
                                                        {maxOutputLength : Math.max(most, 1)});
        if (unpacked.length > most) return -1;
        HEAPU8.set(unpacked, out);
        return unpacked.length;
    } catch (e) {
        return -1;
    }
});

// Each table entry is the effect of one byte after eight shift steps, so the loop takes a byte at
// a time. No bytes at all give 0, since the starting and final inversions cancel.
uint32_t Crc32(const std::vector<uint8_t>& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xffffffffu;
    for (const uint8_t b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// Reads a little-endian number of up to 8 bytes, highest byte first: 50 4b 03 04 becomes
// 0x04034b50. It checks no bounds, so the caller must know that the bytes are there.
uint64_t Le(const uint8_t* at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kEnd64Signature = 0x06064b50;
constexpr uint32_t kLocator64Signature = 0x07064b50;
constexpr uint32_t kEntrySignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr size_t kEndBytes = 22;
constexpr size_t kEntryBytes = 46;
constexpr size_t kLocalBytes = 30;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;

// What Read needs from the directory beyond the public ZipEntry; it stands at the same index in
// members_ as its entry in entries_.
struct Member {
    uint16_t method = 0;
    uint32_t crc = 0;
    uint64_t offset = 0;  // of its local header
};

// Takes over the descriptor and closes it when destroyed; a copy would close it a second time, so
// copying is deleted. List must succeed before Entries and Read are of use.
class NodeZipArchive final : public ZipArchive {
  public:
    NodeZipArchive(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ~NodeZipArchive() override { ::close(fd_); }
    NodeZipArchive(const NodeZipArchive&) = delete;
    NodeZipArchive& operator=(const NodeZipArchive&) = delete;

    const std::vector<ZipEntry>& Entries() const override { return entries_; }

    // The directory, as the record at the zip's end (or its ZIP64 form) says
    // where it lies.
    ZipStatus List() {
        std::vector<uint8_t> tail;
        // The end record may be followed by a comment whose length is a 16-bit field, so it starts
        // within the last 22 + 65535 = 65557 bytes.
        const uint64_t tailSize = std::min<uint64_t>(size_, kEndBytes + 0xffff);
        if (auto read = ReadAt(size_ - tailSize, tailSize, tail); !read.ok()) return read;
        if (tailSize < kEndBytes) return {Fault::NotZip, 0};
        // Searches backward from the last place where a whole record fits. With a tail of 22
        // bytes, end starts at 1 and the first place tested is 0.
        size_t end = tailSize - kEndBytes + 1;
        do {
            --end;
        } while (end > 0 && Le(&tail[end], 4) != kEndSignature);
        // The loop also stops at 0 without a match, so the signature is tested once more.
        if (Le(&tail[end], 4) != kEndSignature) return {Fault::NotZip, 0};
        const uint8_t* record = &tail[end];
        uint64_t endAt = size_ - tailSize + end;
        // Nonzero disk numbers mean a zip split over several files.
        if (Le(record + 4, 2) != 0 || Le(record + 6, 2) != 0) return {Fault::Unsupported, 0};
        uint64_t count = Le(record + 10, 2);
        uint64_t directorySize = Le(record + 12, 4);
        uint64_t directoryAt = Le(record + 16, 4);
        // A field of all ones says that the real value did not fit. The 20-byte locator just
        // before the end record then leads to the ZIP64 record, and all three values are taken
        // from there.
        if (count == 0xffff || directorySize == 0xffffffff || directoryAt == 0xffffffff) {
            std::vector<uint8_t> locator;
            if (endAt < 20 || !ReadAt(endAt - 20, 20, locator).ok() ||
                Le(locator.data(), 4) != kLocator64Signature) {
                return {Fault::Damaged, 0};
            }
            const uint64_t end64At = Le(&locator[8], 8);
            std::vector<uint8_t> end64;
            if (end64At > endAt || !ReadAt(end64At, 56, end64).ok() ||
                Le(end64.data(), 4) != kEnd64Signature) {
                return {Fault::Damaged, 0};
            }
            count = Le(&end64[32], 8);
            directorySize = Le(&end64[40], 8);
            directoryAt = Le(&end64[48], 8);
            // The directory must now end before the ZIP64 record rather than the end record.
            endAt = end64At;
        }
        // Testing directoryAt first keeps the subtraction from wrapping below zero. The count is
        // held to what the directory can contain: 100 bytes have room for at most 2 entries of 46.
        if (directoryAt > endAt || directorySize > endAt - directoryAt ||
            count > directorySize / kEntryBytes) {
            return {Fault::Damaged, 0};
        }
        std::vector<uint8_t> directory;
        if (auto read = ReadAt(directoryAt, directorySize, directory); !read.ok()) return read;
        size_t at = 0;
        for (uint64_t i = 0; i < count; ++i) {
            if (directory.size() - at < kEntryBytes) return {Fault::Damaged, 0};
            const uint8_t* entry = &directory[at];
            if (Le(entry, 4) != kEntrySignature) return {Fault::Damaged, 0};
            const size_t nameLength = Le(entry + 28, 2);
            const size_t extraLength = Le(entry + 30, 2);
            const size_t commentLength = Le(entry + 32, 2);
            if (directory.size() - at - kEntryBytes < nameLength + extraLength + commentLength) {
                return {Fault::Damaged, 0};
            }
            ZipEntry listed;
            listed.Name.assign(reinterpret_cast<const char*>(entry + kEntryBytes), nameLength);
            listed.Encrypted = (Le(entry + 8, 2) & 1) != 0;
            listed.PackedSize = Le(entry + 20, 4);
            listed.Size = Le(entry + 24, 4);
            Member member{static_cast<uint16_t>(Le(entry + 10, 2)),
                          static_cast<uint32_t>(Le(entry + 16, 4)), Le(entry + 42, 4)};
            if (!Zip64Fields(entry + kEntryBytes + nameLength, extraLength, listed, member)) {
                return {Fault::Damaged, 0};
            }
            entries_.push_back(std::move(listed));
            members_.push_back(member);
            at += kEntryBytes + nameLength + extraLength + commentLength;
        }
        return {};
    }

    ZipStatus Read(size_t index, std::vector<uint8_t>& bytes) override {
        const ZipEntry& entry = entries_[index];
        const Member& member = members_[index];
        if (entry.Encrypted) return {Fault::Encrypted, 0};
        if (member.method != kStored && member.method != kDeflated) return {Fault::Unsupported, 0};
        std::vector<uint8_t> local;
        if (auto read = ReadAt(member.offset, kLocalBytes, local); !read.ok()) return read;
        if (Le(local.data(), 4) != kLocalSignature) return {Fault::Damaged, 0};
        // The local header has its own name and extra lengths, which may differ from the
        // directory's, so the data's start is worked out from these.
        const uint64_t dataAt = member.offset + kLocalBytes + Le(&local[26], 2) + Le(&local[28], 2);
        std::vector<uint8_t> packed;
        if (auto read = ReadAt(dataAt, entry.PackedSize, packed); !read.ok()) return read;
        if (member.method == kStored) {
            bytes = std::move(packed);
        } else {
            // One byte more than declared: a member that holds more is found out.
            bytes.assign(static_cast<size_t>(entry.Size) + 1, 0);
            const double got = InflateRaw(packed.data(), static_cast<double>(packed.size()),
                                          bytes.data(), static_cast<double>(bytes.size()));
            if (got < 0) return {Fault::Damaged, 0};
            bytes.resize(static_cast<size_t>(got));
        }
        // A member declared as 10 bytes that unpacks to 11 fails here by its size; a longer one
        // has already failed in InflateRaw.
        if (bytes.size() != entry.Size || Crc32(bytes) != member.crc) return {Fault::Damaged, 0};
        return {};
    }

  private:
    // A ZIP64 extra field holds, in this order, each of the sizes and the
    // offset whose 32-bit field is all ones.
    static bool Zip64Fields(const uint8_t* extra, size_t length, ZipEntry& entry, Member& member) {
        for (size_t at = 0; at + 4 <= length;) {
            const uint64_t id = Le(extra + at, 2);
            const size_t fieldLength = Le(extra + at + 2, 2);
            if (at + 4 + fieldLength > length) return false;
            if (id == 1) {
                const uint8_t* field = extra + at + 4;
                size_t used = 0;
                for (uint64_t* value : {&entry.Size, &entry.PackedSize, &member.offset}) {
                    // A value that fitted its 32-bit field takes no room here: if only the offset
                    // is all ones, it is the field's first 8 bytes.
                    if (*value != 0xffffffff) continue;
                    if (used + 8 > fieldLength) return false;
                    *value = Le(field + used, 8);
                    used += 8;
                }
            }
            at += 4 + fieldLength;
        }
        return true;
    }

    // Exactly `count` bytes from `position`; a zip that ends first is damaged.
    ZipStatus ReadAt(uint64_t position, uint64_t count, std::vector<uint8_t>& bytes) const {
        // Written as a subtraction so that a huge count cannot wrap position + count past the
        // check.
        if (position > size_ || count > size_ - position) return {Fault::Damaged, 0};
        bytes.assign(static_cast<size_t>(count), 0);
        for (size_t done = 0; done < bytes.size();) {
            // pread may return fewer bytes than asked, so the loop continues from what has
            // arrived; an interrupted call is simply repeated.
            const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                        static_cast<off_t>(position + done));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return {Fault::Io, errno};
            if (got == 0) return {Fault::Damaged, 0};
            done += static_cast<size_t>(got);
        }
        return {};
    }

    int fd_;
    uint64_t size_;
    std::vector<ZipEntry> entries_;
    std::vector<Member> members_;
};

}  // namespace

ZipStatus NodeZipReader::Open(const std::string& path, std::unique_ptr<ZipArchive>& archive) const {
    int fd = -1;
    if (const int error = OpenZipFile(path, fd); error != 0) return {Fault::Io, error};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return {Fault::Io, error};
    }
    auto opened = std::make_unique<NodeZipArchive>(fd, static_cast<uint64_t>(info.st_size));
    // On failure the archive's destructor closes the descriptor, and the caller's pointer is left
    // as it was.
    if (ZipStatus listed = opened->List(); !listed.ok()) return listed;
    archive = std::move(opened);
    return {};
}

}  // namespace virelap::web
