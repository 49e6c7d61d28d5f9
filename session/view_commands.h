// Commands of the View menu and the side windows that place the camera.
#pragma once

#include "geometry/track_check.h"
#include "session/state.h"
#include "viewer/projection.h"

namespace virelap {

// View > Back to Start: the start view of the track last built (the origin
// before any open).
void BackToStart(State& state);

// A join chosen in View > Track Check: the view frames its bar, from the
// direction the camera looks from, so that the bar spans a third of the view.
// Nothing moves for a join without traces.
void FrameJoin(Scene& scene, const Vec3& back, ViewportSize size, const JoinFigures& join);

}  // namespace virelap
