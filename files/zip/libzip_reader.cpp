/*
 * Adapts libzip to the archive interface: Open gets a checked descriptor from OpenZipFile, hands
 * it to libzip, reads the listing once, and gives the archive to the caller only when all of that
 * succeeded. Read then unpacks single members by their place in that listing. Failures from libzip
 * pass through FromLibzip, so callers see only ZipStatus.
 */
#include "files/zip/libzip_reader.h"

#include <unistd.h>
#include <zip.h>

#include <cerrno>

#include "files/zip_file.h"

namespace virelap {

namespace {

using Fault = ZipStatus::Fault;

// Several libzip codes fold into one Fault. Codes without a case of their own, such as a failed
// checksum, count as Damaged.
ZipStatus FromLibzip(zip_error_t* error) {
    switch (zip_error_code_zip(error)) {
        case ZIP_ER_OK:
            return {};
        case ZIP_ER_NOZIP:
            return {Fault::NotZip, 0};
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
        case ZIP_ER_ENCRNOTSUPP:
            return {Fault::Encrypted, 0};
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_MULTIDISK:
            return {Fault::Unsupported, 0};
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
        case ZIP_ER_SEEK:
        case ZIP_ER_TELL:
            // A read that fails at the system's level says why; one that meets
            // the end early is an archive cut short.
            if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0) {
                return {Fault::Io, zip_error_code_system(error)};
            }
            return {Fault::Damaged, 0};
        case ZIP_ER_MEMORY:
            // Running out of memory says nothing about the archive, so it is reported as a system
            // error rather than as damage.
            return {Fault::Io, ENOMEM};
        default:
            return {Fault::Damaged, 0};
    }
}

ZipStatus FromLibzipCode(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const ZipStatus status = FromLibzip(&error);
    zip_error_fini(&error);
    return status;
}

// Owns the libzip handle, which must not be null. Copying is deleted because two owners would
// discard the same handle twice.
class LibzipArchive final : public ZipArchive {
  public:
    explicit LibzipArchive(zip_t* zip) : zip_(zip) {}
    // Discarding closes the archive without writing anything back.
    ~LibzipArchive() override { zip_discard(zip_); }
    LibzipArchive(const LibzipArchive&) = delete;
    LibzipArchive& operator=(const LibzipArchive&) = delete;

    ZipStatus List() {
        const zip_int64_t count = zip_get_num_entries(zip_, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(zip_, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
                return FromLibzip(zip_get_error(zip_));
            }
            // No entry is skipped, so a position in entries_ is also libzip's index; Read relies
            // on this. A missing name becomes an empty one.
            entries_.push_back({stat.name != nullptr ? stat.name : "", stat.size, stat.comp_size,
                                stat.encryption_method != ZIP_EM_NONE});
        }
        return {};
    }

    const std::vector<ZipEntry>& Entries() const override { return entries_; }

    // index must lie below the size of Entries(). The buffer is allocated from the declared Size
    // before any byte is unpacked, so Size has to be bounded before the call. bytes is meaningful
    // only when the status is ok.
    ZipStatus Read(size_t index, std::vector<uint8_t>& bytes) override {
        zip_file_t* file = zip_fopen_index(zip_, index, 0);
        if (file == nullptr) return FromLibzip(zip_get_error(zip_));
        // One byte more than declared: a member that holds more is found out
        // without unpacking the rest of it.
        bytes.assign(static_cast<size_t>(entries_[index].Size) + 1, 0);
        size_t done = 0;
        ZipStatus status;
        // One zip_fread may deliver less than asked for, so the loop goes on until the buffer is
        // full or the member ends.
        while (done < bytes.size()) {
            const zip_int64_t got = zip_fread(file, bytes.data() + done, bytes.size() - done);
            if (got < 0) {
                status = FromLibzip(zip_file_get_error(file));
                break;
            }
            if (got == 0) break;
            done += static_cast<size_t>(got);
        }
        zip_fclose(file);
        if (!status.ok()) return status;
        // For a declared Size of 100 the buffer holds 101 bytes: 101 read means too much data, 60
        // too little, and only exactly 100 passes.
        if (done != entries_[index].Size) return {Fault::Damaged, 0};
        bytes.resize(done);
        return {};
    }

  private:
    zip_t* zip_;
    std::vector<ZipEntry> entries_;
};

}  // namespace

ZipStatus LibzipReader::Open(const std::string& path, std::unique_ptr<ZipArchive>& archive) const {
    int fd = -1;
    if (const int error = OpenZipFile(path, fd); error != 0) return {Fault::Io, error};
    int code = 0;
    // zip_fdopen takes the descriptor only when it succeeds.
    zip_t* zip = zip_fdopen(fd, ZIP_RDONLY, &code);
    if (zip == nullptr) {
        ::close(fd);
        return FromLibzipCode(code);
    }
    auto opened = std::make_unique<LibzipArchive>(zip);
    // On a failed listing, opened goes out of scope and closes the archive, while the caller's
    // pointer keeps its old value.
    if (ZipStatus listed = opened->List(); !listed.ok()) return listed;
    archive = std::move(opened);
    return {};
}

}  // namespace virelap
