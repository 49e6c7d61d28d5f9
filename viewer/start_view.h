// The view that an open leaves: the target on the first centre point, the
// camera 1000 scene units straight above it.
#pragma once

#include "model/line_points.h"
#include "model/state.h"
#include "viewer/scene.h"

namespace virelap {

void PlaceStartView(Scene& scene, const TLinePoint& first);
// View > Back to Start: the start view of the track last built (the origin
// before any open).
void BackToStart(State& state);

}  // namespace virelap
