// View > Top (Whole Track): the camera straight above the middle of the drawn
// track, as far away as the view needs to show all of it; View > Side: the
// same from the side, looking level.
#pragma once

#include <optional>

#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap {

// The box around every node of the drawn track lines.
struct NodeBox {
    Vec3 Min;
    Vec3 Max;
};
std::optional<NodeBox> DrawnTrackBox(const Scene& scene);
// Grows the box to hold the point; the first point makes it.
void AddToBox(std::optional<NodeBox>& box, const Vec3& point);

// How high above the top of the box the camera must stand, looking straight
// down on its middle, for every corner to show in a view of that size, a
// pixel inside its edges; at
// least a scene unit, and no farther than keeps the bottom of the box before
// the far plane.
long double FitHeight(const Camera& camera, const NodeBox& box, ViewportSize size);

// The target on the middle of the box, the camera straight above it at the
// fitting height. Nothing moves for a box that is not finite.
void FrameBox(Scene& scene, const NodeBox& box, ViewportSize size = {});

// FrameBox on every drawn track line. Nothing moves while none is drawn.
void WholeTrack(Scene& scene, ViewportSize size = {});

// The target on the middle of the box, the camera level with it, looking
// across the box's longer side (from -Y toward +Y when the box is wider in X
// than in Y, so +X runs to the right; else from +X toward -X, +Y to the
// right), just far enough to show the whole box. Nothing moves while no track
// line is drawn.
void SideView(Scene& scene, ViewportSize size = {});

}  // namespace virelap
