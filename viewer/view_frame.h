// Framing what the user chose, a join, a record or a segment: the target on
// its middle, the camera along the direction it looks from, at the distance
// where the chosen points fill a given part of the view.
#pragma once

#include <span>

#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap {

// The part of the view a chosen join's bar (or a record's cross-section)
// spans: a third, so that what lies around it shows too.
inline constexpr double kChosenMarkSpan = 1.0 / 3.0;

// The corners of the box that holds the points, each axis apart; the points
// must not be empty.
struct PointBox {
    Vec3 Low;
    Vec3 High;
};
PointBox BoxOf(std::span<const Vec3> points);

// The target goes to the middle of the points' box and the camera to the
// side `back` points to (a direction from the target toward the camera), at
// the distance where the point reaching farthest from the middle of the view
// lies `span` of the way from the middle to the view's edge (1 is on the
// edge), across or up, whichever it reaches first. Points that line up along
// the line of sight are framed by their distance from the middle instead. No
// nearer than keeps every point beyond the near plane, no farther than keeps
// them before the far plane. Nothing moves without points, for a span that
// is not positive, or when a position would not be finite.
void FramePoints(Scene& scene, const Vec3& back, ViewportSize size, std::span<const Vec3> points,
                 double span);

}  // namespace virelap
