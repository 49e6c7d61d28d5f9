// The view that an open leaves: the target on the first centre point, the
// camera 1000 scene units straight above it.
#pragma once

#include "model/line_points.h"
#include "viewer/scene.h"

namespace virelap {

void PlaceStartView(Scene& scene, const TLinePoint& first);

}  // namespace virelap
