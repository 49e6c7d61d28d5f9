// The keys of the focused view: the arrows orbit as a drag of 10 pixels in
// their direction would, zooming in and out as one notch of the wheel.
#pragma once

#include "model/state.h"

namespace virelap {

enum class ViewKey { Left, Right, Up, Down, ZoomIn, ZoomOut };

void PressViewKey(State& state, ViewKey key);

}  // namespace virelap
