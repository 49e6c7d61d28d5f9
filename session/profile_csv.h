// The profile table as CSV: a header row, then per record the build placed
// its number, the distance along the lap and the DLat and height of each
// line, in metres.
// Numbers are written in the shortest form that reads back to the same value,
// whatever the locale.
#pragma once

#include <ostream>

#include "session/profile_table.h"

namespace virelap {

void WriteProfileCsv(std::ostream& out, const ProfileTable& table);

}  // namespace virelap
