// Where consecutive segments fail to meet: the figures of every join of a
// track, its traces placed exactly as the line build places them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/line_points.h"
#include "model/track_tables.h"

namespace virelap {

// The signed figures are what segment From brings to the join minus what
// segment To takes from it.
struct TraceAtJoin {
    double Distance = 0.0;    // metres in the ground plane between the trace's end and start
    double HeightStep = 0.0;  // metres: h(1) of From minus C0 of To
};

struct JoinFigures {
    int32_t From = 0;
    int32_t To = 0;  // From + 1, or 0 where the lap closes
    int32_t FromKind = 0;
    int32_t ToKind = 0;
    // Metres along the track: From's end minus To's start, or minus the
    // track's length where the lap closes.
    double Gap = 0.0;
    double Heading = 0.0;  // degrees, -180 to under 180: From's end heading minus To's
    std::vector<TraceAtJoin> Traces;
    // Where the join lies: each trace's row at From's end, in scene units,
    // placed exactly as the line build places it.
    std::vector<TLinePoint> Ends;
    bool Open = false;  // set by whoever judges the join against tolerances

    // The trace farthest from meeting, and the one of the largest height
    // step (the first of equals; 0 when there are no traces).
    size_t FarthestTrace() const;
    size_t SteepestTrace() const;
};

// How far a figure may stray before its join counts as open.
struct JoinTolerances {
    double Metres = 0.001;  // gap, trace distance and height step
    double Degrees = 0.01;  // heading change
};

// True for an open join: a figure larger than its tolerance.
bool ExceedsTolerances(const JoinFigures& join, const JoinTolerances& tolerances);

// Every join, s / s + 1 in segment order, then the closure of the last
// segment with segment 0; header's TraceCount traces (clamped to the
// tables) and its TrackLength for the closure's gap.
std::vector<JoinFigures> MeasureJoins(const TTrkHeader& header,
                                      std::span<const TSegmentRecord> segments);

}  // namespace virelap
