// Follow mode's commands on the program's state.
#pragma once

#include <cstdint>

#include "session/state.h"

namespace virelap {

// One tick of the animation timer: the ride's next point. The shell draws the
// frame that shows it.
// itemIndex is the chosen item of the "Lap Lines List", read at every tick.
void StepFollow(State& state, int32_t itemIndex);
// "Follow": switches the timer; on stopping, looks down on the current point.
void ToggleFollow(State& state, int32_t itemIndex);

}  // namespace virelap
