// What a zip's listing says before anything in it is unpacked: whether its
// names are safe to go by, which of its members are tracks, and which names
// lie in a folder of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/stage.h"
#include "files/zip_reader.h"

namespace virelap {

// Refuses a listing with a name that leaves the archive's folders (a ".."
// part, or a start at "/") or with two members of one name: such an archive
// was made to mislead what reads it. `archive` is the zip's path.
StageResult CheckZipListing(const std::vector<ZipEntry>& entries, const std::string& archive);

// The members that are tracks, by name: each .TRK or .DAT (any letter case)
// whose folder of the zip holds one of the six lap files too (any letter
// case). Sorted in byte order.
std::vector<std::string> ZipTrackMembers(const std::vector<ZipEntry>& entries);

// The names of the files directly in `folder` of the zip ("" for its top),
// without the folder.
std::vector<std::string> NamesInZipFolder(const std::vector<ZipEntry>& entries,
                                          const std::string& folder);

// The index of the member of that exact name.
std::optional<size_t> FindZipMember(const std::vector<ZipEntry>& entries, const std::string& name);

}  // namespace virelap
