// The track check: every join measured from the tables as the files gave
// them, judged against the tolerances, and the worst figure of each kind.
// virelap-dump --check prints it; the window marks and lists its open joins.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry/join_measure.h"
#include "model/track_tables.h"

namespace virelap {

// "straight" for Kind 1, "turn" for every other Kind.
const char* SegmentKindName(int32_t kind);

struct WorstFigure {
    double Value = 0.0;  // as measured, signed where the figure is
    int32_t From = 0;
    int32_t To = 0;
    size_t Trace = 0;  // for the figures of one trace
};

struct WorstFigures {
    // None on a track without segments.
    std::optional<WorstFigure> Gap, Heading, TraceDistance, HeightStep;
};

struct TrackCheck {
    std::vector<JoinFigures> Joins;  // s / s + 1 in segment order, then the closure
    WorstFigures Worst;
    int32_t OpenCount = 0;
};

// header's TraceCount and TrackLength with the track's segments, before any
// boundary trace is added.
TrackCheck CheckJoins(const TTrkHeader& header, std::span<const TSegmentRecord> segments,
                      const JoinTolerances& tolerances);

}  // namespace virelap
