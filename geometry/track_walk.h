// The walk of the line build: segment by segment, one step for every step
// point that lies before the segment's end. The build and the measure that
// the open command takes beforehand walk through this one loop.
#pragma once

#include <algorithm>
#include <cstdint>

#include "geometry/segment_rows.h"
#include "model/track_tables.h"
#include "model/wrapping.h"

namespace virelap {

// Calls step(segment, StepIndex) for each step, at most stepLimit times in
// all; step returns false to end the walk at once. segmentDone(StepIndex)
// follows each segment the walk leaves. Returns the number of steps walked.
// A step point can wrap below a segment's end again, so only the limit bounds
// the walk.
template <typename Step, typename SegmentDone>
int32_t WalkTrack(const TrackTables& tables, int32_t StepLength, int32_t stepLimit, Step&& step,
                  SegmentDone&& segmentDone) {
    const int32_t segments = std::clamp(tables.TrkHeader.SegmentCount, 0, kMaxSegments);
    int32_t StepIndex = 0;
    for (int32_t s = 0; s < segments; ++s) {
        const TSegmentRecord& segment = tables.Segments[static_cast<size_t>(s)];
        const int32_t end = WrapAdd(segment.Header.Start, segment.Header.Length);
        while (StepIndex < stepLimit && end > StepPoint(StepIndex, StepLength)) {
            const bool more = step(segment, StepIndex);
            ++StepIndex;
            if (!more) return StepIndex;
        }
        segmentDone(StepIndex);
    }
    return StepIndex;
}

}  // namespace virelap
