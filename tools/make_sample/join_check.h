// How well the segments of a track meet: at every join (the last segment's end
// with the first one's start included), for every trace, how far apart the
// end of the one and the start of the next lie, how much the heading turns
// there and how much the height steps.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/track_tables.h"
#include "support/track_writer.h"

namespace virelap::sample {

inline constexpr long double kJoinDistanceLimit = 19.685L;  // 1 mm in track units
inline constexpr long double kJoinHeadingLimit = 0.01L;     // degrees

struct JoinGaps {
    long double Distance = 0.0L;  // track units
    long double Heading = 0.0L;   // degrees
    int64_t Height = 0;           // track units
};

// The worst of each over all joins and the first traceCount traces, as the
// track check measures them.
JoinGaps WorstJoins(std::span<const TSegmentRecord> segments, int32_t traceCount);
// The segments of a file, each with its own traces.
std::vector<TSegmentRecord> SegmentsOf(const writer::TrkFile& trk);
// Throws std::runtime_error when a join is open beyond the limits above.
void RequireClosedJoins(const writer::TrkFile& trk);

}  // namespace virelap::sample
