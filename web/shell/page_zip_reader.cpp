/*
 * Answers an open's zip reads from memory, out of what was filled in beforehand for each path.
 * SetListing comes first and starts the path's record afresh, SetMember adds a member's bytes or
 * failure to it, and Open hands out an archive that reads from that record. A failure stored with
 * a listing or a member is returned as it was given.
 */
#include "web/shell/page_zip_reader.h"

#include <cerrno>

namespace virelap::web {

namespace {

class FilledArchive final : public ZipArchive {
  public:
    explicit FilledArchive(const PageZipReader::Filled& filled) : filled_(filled) {}

    const std::vector<ZipEntry>& Entries() const override { return filled_.entries; }

    ZipStatus Read(size_t index, std::vector<uint8_t>& bytes) override {
        const auto member = filled_.members.find(index);
        // The page unpacks what the open reads; a member it left out cannot be read.
        if (member == filled_.members.end()) return {ZipStatus::Fault::Io, EIO};
        if (!member->second.first.ok()) return member->second.first;
        // Copied rather than moved, so the same member can be read again.
        bytes = member->second.second;
        // A member that unpacked to more or less than its listing says is damaged.
        if (bytes.size() != filled_.entries[index].Size) return {ZipStatus::Fault::Damaged, 0};
        return {};
    }

  private:
    // Refers into the reader's map, so the archive must not outlive the reader.
    const PageZipReader::Filled& filled_;
};

}  // namespace

void PageZipReader::SetListing(const std::string& path, ZipStatus status,
                               std::vector<ZipEntry> entries) {
    zips_[path] = Filled{status, std::move(entries), {}};
}

void PageZipReader::SetMember(const std::string& path, size_t index, ZipStatus status,
                              std::vector<uint8_t> bytes) {
    const auto zip = zips_.find(path);
    // Dropping an index past the listing keeps entries[index] in Read within range.
    if (zip == zips_.end() || index >= zip->second.entries.size()) return;
    zip->second.members[index] = {status, std::move(bytes)};
}

ZipStatus PageZipReader::Open(const std::string& path, std::unique_ptr<ZipArchive>& archive) const {
    const auto zip = zips_.find(path);
    if (zip == zips_.end()) return {ZipStatus::Fault::Io, ENOENT};
    if (!zip->second.status.ok()) return zip->second.status;
    archive = std::make_unique<FilledArchive>(zip->second);
    return {};
}

}  // namespace virelap::web
