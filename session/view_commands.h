// Commands of the View menu and of the focused view's keys: the arrows orbit
// as a drag of 10 pixels in their direction would, zooming in and out as one
// notch of the wheel.
#pragma once

#include "session/state.h"

namespace virelap {

enum class ViewKey { Left, Right, Up, Down, ZoomIn, ZoomOut };

void PressViewKey(State& state, ViewKey key);

// View > Back to Start: the start view of the track last built (the origin
// before any open).
void BackToStart(State& state);

}  // namespace virelap
