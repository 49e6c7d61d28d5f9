// Follow mode: each tick of the animation timer moves the target to the next
// point of the chosen line and the camera to the point the target just left.
#pragma once

#include <cstdint>

#include "model/state.h"

namespace virelap {

// The timer's tick. itemIndex is RadioGroup1.ItemIndex, read at every tick.
void GLScene1Progress(State& state, int32_t itemIndex);
// "Follow": switches the timer; on stopping, looks down on the current point.
void Button3Click(State& state, int32_t itemIndex);

}  // namespace virelap
