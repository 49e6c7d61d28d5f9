// The view's mouse: a left-button drag orbits the camera about its target,
// the wheel zooms. The state keeps where the mouse was last seen.
#pragma once

#include <cstdint>

#include "session/state.h"

namespace virelap {

// A button went down at X, Y (any button): the drag starts there.
void StartDrag(State& state, int32_t X, int32_t Y);
// The mouse moved to X, Y: with the left button held, the camera orbits by
// one degree per pixel travelled.
void DragCamera(State& state, bool leftButtonHeld, int32_t X, int32_t Y);
// The window's wheel turned by WheelDelta (120 a notch).
void ZoomCamera(State& state, int32_t WheelDelta);

}  // namespace virelap
