// Moving the camera and its target together: panning across the view, and
// taking a point as the new target.
#pragma once

#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap {

// Camera and target both move by the offset; the view turns not at all. A
// move that would leave either position not finite is dropped.
void MoveViewBy(Scene& scene, const Vec3& offset);

// The point of the target plane (through the target, facing the camera) that
// shows at pixel from shows at pixel to afterwards. Nothing moves while the
// camera stands on its target.
void PanView(Scene& scene, const ViewBasis& basis, ViewportSize size, PixelPoint from,
             PixelPoint to);

// The target goes to the point; the camera keeps its offset from the target.
void TargetPoint(Scene& scene, float x, float y, float z);

}  // namespace virelap
