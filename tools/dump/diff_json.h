// --diff --json: the two opens and what changed from OLD to NEW as one JSON
// object, laid out as the README and the manual page describe it.
#pragma once

#include <optional>
#include <ostream>

#include "geometry/version_changes.h"
#include "tools/dump/open_record.h"

namespace virelap::dump {

// newOpen is nothing when OLD did not open, changes null unless both did.
void WriteDiffJson(std::ostream& out, const OpenRecord& oldOpen,
                   const std::optional<OpenRecord>& newOpen, const VersionChanges* changes);

}  // namespace virelap::dump
