// Finds a lap file of the track's folder under its own name or, when no file
// has exactly that name, under a name that differs only in the case of a to z.
// The lookup works on a listing of the folder, so that a shell that lists the
// folder itself (the page lists what the browser gives it) and a reload that
// lists it once for its seven files choose the names by the same rule.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/lap_files.h"

namespace virelap {

// The names of a folder's entries, in no order.
using FolderListing = std::vector<std::string>;

// The folder's entries; nothing when it cannot be listed.
std::optional<FolderListing> ListFolder(const std::string& folder);

// The name a lap file is read under: name when the listing holds it, or when
// there is no listing; else the first in byte order of the names equal to it
// ignoring a to z case; else name.
std::string LapFileNameIn(const std::optional<FolderListing>& listing, std::string_view name);

// The names of the six lap files, in the order of LapFileNames.
std::array<std::string, kLapFileCount> LapFileNamesIn(const std::optional<FolderListing>& listing);

}  // namespace virelap
