// Commands of the View menu that place the camera.
#pragma once

#include "session/state.h"

namespace virelap {

// View > Back to Start: the start view of the track last built (the origin
// before any open).
void BackToStart(State& state);

}  // namespace virelap
