/*
 * Runs the join check over the segments the header counts, viewed in place in the track's table.
 */
#include "session/check_as_read.h"

#include <algorithm>
#include <span>

namespace virelap {

TrackCheck CheckTablesAsRead(const Track& read, const JoinTolerances& tolerances) {
    // The count comes from the file: -3 becomes 0, an empty span.
    const int32_t count = std::clamp(read.Tables.TrkHeader.SegmentCount, 0, kMaxSegments);
    const std::span<const TSegmentRecord> segments{read.Tables.Segments.data(),
                                                   static_cast<size_t>(count)};
    return CheckJoins(read.Tables.TrkHeader, segments, tolerances);
}

}  // namespace virelap
