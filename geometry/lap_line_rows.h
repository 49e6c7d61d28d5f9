// The lap line check in words, one row per finding, as every shell lists
// them, and the figures and boundary trace reasons that go with them:
//
//   Race.LP records 120–159, segment 3: off the road on the max side, at most 3.00 m at record 130
//   Race.LP records 499–501, segment 12: kink of 78.9 deg at record 500
//   Race.LP record 77, segment 2: not a number
//   Pit.LP record 1234, 3.20 m beyond the max-side trace
#pragma once

#include <string>
#include <vector>

#include "geometry/lap_line_check.h"

namespace virelap {

struct LineFindingRow {
    std::string Line;      // "Race.LP"
    std::string Records;   // "records 120–159", "record 77"
    std::string Segments;  // "segment 3", "segments 3–4"
    std::string Finding;   // "off the road on the max side, at most 3.00 m", "kink of 78.9 deg"
    std::string At;        // "record 130"; empty for a finding without a largest figure
    std::string Text;      // the row in one line, as above
};

LineFindingRow RowOf(const LineFinding& finding);
std::vector<LineFindingRow> LineFindingRows(const LapLineCheck& check);

// "min" or "max".
const char* SideName(RoadSide side);

// "Pit.LP record 1234, 3.20 m beyond the max-side trace"
std::string BoundaryReasonText(const BoundaryTraceReason& reason);

// "6 lines, 2000 records, 3 findings; kink limit 10 deg, 0 segments without surfaces"
std::string LineCheckSummary(const LapLineCheck& check);

// "Race.LP: 1853.21 m long, largest step 0.05 m at record 12, 0 records off the road"
std::string LineFiguresText(int32_t file, const LapLineFigures& figures);

}  // namespace virelap
