// The lap line check of one PATH as one JSON object on one line.
#pragma once

#include <ostream>

#include "geometry/lap_line_check.h"
#include "tools/dump/open_record.h"

namespace virelap::dump {

// {"open": ..., "kinkDegrees": ..., "count": ..., "findings": [...],
// "lines": [...], "boundaryTraces": [...]}; check is null when the track
// could not be read, and then only "open" is written.
void WriteLineCheckJson(std::ostream& out, const OpenRecord& open, const LapLineCheck* check);

}  // namespace virelap::dump
