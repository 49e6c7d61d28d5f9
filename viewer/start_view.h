// The views from the start of the lap: the one an open leaves, the target on
// the first centre point and the camera 1000 scene units straight above it;
// and View > Along the Lap.
#pragma once

#include "model/line_points.h"
#include "viewer/scene.h"

namespace virelap {

void PlaceStartView(Scene& scene, const TLinePoint& first);

// View > Along the Lap: the camera kAlongTheLapEye above the centre line's
// first node, looking at the node kAlongTheLapAhead farther along the line
// (or its last node, on a shorter line), on the ground: the view of a driver
// at the start line, looking down the road. Nothing moves on a centre line
// of fewer than two nodes.
inline constexpr float kAlongTheLapEye = 3.0f;
inline constexpr double kAlongTheLapAhead = 50.0;
void AlongTheLap(Scene& scene);

}  // namespace virelap
