// The lap line check as text: one line per finding, then each judged line's
// figures, the reason of each boundary trace, and the summary.
#pragma once

#include <ostream>
#include <string>

#include "geometry/lap_line_check.h"

namespace virelap::dump {

// "Max-side boundary trace: Pit.LP record 1234, 3.20 m beyond the max-side trace"
std::string BoundaryReasonLine(const BoundaryTraceReason& reason);

void WriteLineCheckText(std::ostream& out, const LapLineCheck& check);

}  // namespace virelap::dump
