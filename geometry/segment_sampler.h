// One segment at one step, as a straight or as a turn: the rows of every
// trace, their nodes, and the step's centre and lap points.
#pragma once

#include <cstdint>

#include "model/state.h"

namespace virelap {

enum class SegmentShape { Straight, Turn };

// SampleStraightSegment / SampleTurnSegment; true when the step's centre and
// lap points were placed.
bool SampleSegment(State& state, const TSegmentRecord& segment, SegmentShape shape,
                   int32_t StepLength, int32_t& NodeIndex, int32_t StepIndex);

}  // namespace virelap
