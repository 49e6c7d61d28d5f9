/*
 * Reduces the joins measured by MeasureJoins to the worst distance, heading and height, and
 * refuses a circuit whose worst exceeds the limits. RequireClosedJoins first gathers each
 * segment's traces with SegmentsOf, as the measuring takes whole segments rather than the file's
 * separate tables.
 */
#include "tools/make_sample/join_check.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "geometry/join_measure.h"
#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

JoinGaps WorstJoins(std::span<const TSegmentRecord> segments, int32_t traceCount) {
    TTrkHeader header;
    header.TraceCount = traceCount;
    JoinGaps worst;
    for (const JoinFigures& join : MeasureJoins(header, segments)) {
        worst.Heading = std::max(worst.Heading, std::abs(static_cast<long double>(join.Heading)));
        for (const TraceAtJoin& trace : join.Traces) {
            worst.Distance =
                std::max(worst.Distance, trace.Distance * kTrackUnitsPerMetre<long double>);
            const long double height =
                std::abs(trace.HeightStep * kTrackUnitsPerMetre<long double>);
            // Rounded to whole track units, so a step of 0.4 counts as 0 and one of 0.6 as 1;
            // RequireClosedJoins accepts nothing but 0.
            worst.Height = std::max(worst.Height, static_cast<int64_t>(std::llround(height)));
        }
    }
    return worst;
}

std::vector<TSegmentRecord> SegmentsOf(const writer::TrkFile& trk) {
    std::vector<TSegmentRecord> segments(trk.SegmentHeaders.size());
    for (size_t s = 0; s < segments.size(); ++s) {
        segments[s].Header = trk.SegmentHeaders[s];
        for (size_t j = 0; j < static_cast<size_t>(trk.TraceCount); ++j) {
            // FirstTrace indexes the file's one list of traces, where a segment's traces lie side
            // by side: with FirstTrace 8, trace 1 is entry 9.
            segments[s].Traces[j] =
                trk.Traces[static_cast<size_t>(segments[s].Header.FirstTrace) + j];
        }
    }
    return segments;
}

void RequireClosedJoins(const writer::TrkFile& trk) {
    const JoinGaps worst = WorstJoins(SegmentsOf(trk), trk.TraceCount);
    if (worst.Distance > kJoinDistanceLimit || worst.Heading > kJoinHeadingLimit ||
        worst.Height != 0) {
        throw std::runtime_error(
            "the circuit does not close: a join is open by " +
            std::to_string(static_cast<double>(worst.Distance)) + " track units, turns " +
            std::to_string(static_cast<double>(worst.Heading)) + " degrees and steps " +
            std::to_string(worst.Height) + " in height");
    }
}

}  // namespace virelap::sample
