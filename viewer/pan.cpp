#include "viewer/pan.h"

#include <cmath>
#include <optional>

namespace virelap {

namespace {

std::optional<TCoordinates> Narrow(const Vec3& p) {
    const TCoordinates c{static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(p.Z)};
    if (!std::isfinite(c.X) || !std::isfinite(c.Y) || !std::isfinite(c.Z)) return std::nullopt;
    return c;
}

// How far the target plane lies in front of the camera; not positive while
// the camera stands on its target.
long double TargetDepth(const Scene& scene, const ViewBasis& basis) {
    const Vec3 sight = ToVec3(scene.target.Position) - ToVec3(scene.camera.Position);
    return -Dot(sight, basis.Back);
}

}  // namespace

// Both or neither: a view whose camera moved without its target would turn.
void PlaceView(Scene& scene, const Vec3& target, const Vec3& camera) {
    const auto t = Narrow(target);
    const auto e = Narrow(camera);
    if (!t || !e) return;
    scene.target.MoveTo(t->X, t->Y, t->Z);
    scene.camera.MoveTo(e->X, e->Y, e->Z);
}

void MoveViewBy(Scene& scene, const Vec3& offset) {
    PlaceView(scene, ToVec3(scene.target.Position) + offset,
              ToVec3(scene.camera.Position) + offset);
}

void PanView(Scene& scene, const ViewBasis& basis, ViewportSize size, PixelPoint from,
             PixelPoint to) {
    const long double depth = TargetDepth(scene, basis);
    if (!(depth > 0.0L) || !std::isfinite(depth)) return;
    const ViewProjector projector(scene.camera, basis, size);
    // Moving by grabbed - under puts the grabbed point where the point now
    // under the cursor was: under the cursor.
    MoveViewBy(scene, projector.PointAt(from, depth) - projector.PointAt(to, depth));
}

void TargetPoint(Scene& scene, float x, float y, float z) {
    const Vec3 offset = ToVec3(scene.camera.Position) - ToVec3(scene.target.Position);
    const Vec3 target{x, y, z};
    PlaceView(scene, target, target + offset);
}

void ZoomAboutPixel(Scene& scene, const ViewBasis& basis, ViewportSize size, PixelPoint pixel,
                    float ratio) {
    const long double depth = TargetDepth(scene, basis);
    if (!(depth > 0.0L) || !std::isfinite(depth)) return;
    const Vec3 anchor = ViewProjector(scene.camera, basis, size).PointAt(pixel, depth);
    const long double r = ratio;
    PlaceView(scene, anchor + r * (ToVec3(scene.target.Position) - anchor),
              anchor + r * (ToVec3(scene.camera.Position) - anchor));
}

}  // namespace virelap
