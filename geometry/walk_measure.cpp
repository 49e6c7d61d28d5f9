/*
 * Counts the steps and rows of a track walk through callbacks that store nothing, and flags either
 * count that passes its limit.
 */
#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/segment_rows.h"
#include "geometry/track_walk.h"

namespace virelap {

WalkSize MeasureWalk(const TrackTables& tables, int32_t StepLength, int32_t stepLimit,
                     int32_t rowLimit) {
    // One step beyond the limit is enough to tell that the walk exceeds it.
    const auto limit =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{stepLimit} + 1, 0, INT32_MAX));
    int64_t rows = 0;
    const int32_t steps = WalkTrack(
        tables, StepLength, limit,
        [&](const TSegmentRecord& segment, int32_t StepIndex) {
            // Added before the test, so the crossing step counts: with rowLimit 10000, 9998 + 5
            // gives 10003 and returns false.
            rows += TestRows(segment.Header, StepLength, StepPoint(StepIndex, StepLength)).Count();
            return rows <= rowLimit;
        },
        [](int32_t) {});
    WalkSize size;
    size.Steps = steps;
    size.Rows = static_cast<int32_t>(std::min<int64_t>(rows, INT32_MAX));
    size.StepsExceeded = steps > stepLimit;
    // Tests the 64-bit sum, since the capped size.Rows could never exceed a rowLimit of INT32_MAX.
    size.RowsExceeded = rows > rowLimit;
    return size;
}

}  // namespace virelap
