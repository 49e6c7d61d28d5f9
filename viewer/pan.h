// Moving the camera and its target together: panning across the view,
// taking a point as the new target, and zooming about the point under the
// cursor.
#pragma once

#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap {

// The target and the camera at the two points, both or neither: a position
// that would not be finite as a float leaves both where they were.
void PlaceView(Scene& scene, const Vec3& target, const Vec3& camera);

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

// The wheel with View > Zoom to Cursor: camera and target both move toward
// (ratio below 1) or away from the point of the target plane that shows at
// the pixel, by ratio, so that the point stays under the pixel and the view
// keeps its direction. Nothing moves while the camera stands on its target.
void ZoomAboutPixel(Scene& scene, const ViewBasis& basis, ViewportSize size, PixelPoint pixel,
                    float ratio);

}  // namespace virelap
