// The page's zip reader: the page's JS reads a zip with its library and
// fills in here what it found (the listing, or how reading it failed, and
// the members it unpacked, ahead of the open: MembersToUnpack), since the
// browser's reading is asynchronous and an open is not. An open then reads
// the zip from what was filled in.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "session/file_names.h"

namespace virelap::web {

class PageZipReader final : public ZipReader {
  public:
    // Forgets what was filled in for path before.
    void SetListing(const std::string& path, ZipStatus status, std::vector<ZipEntry> entries);
    void SetMember(const std::string& path, size_t index, ZipStatus status,
                   std::vector<uint8_t> bytes);

    // A zip of which nothing was filled in is not there ("File not found").
    ZipStatus Open(const std::string& path, std::unique_ptr<ZipArchive>& archive) const override;

    struct Filled {
        ZipStatus status;
        std::vector<ZipEntry> entries;
        std::map<size_t, std::pair<ZipStatus, std::vector<uint8_t>>> members;
    };

  private:
    std::map<std::string, Filled> zips_;
};

}  // namespace virelap::web
