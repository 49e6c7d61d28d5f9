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

// Both or neither: a view whose camera moved without its target would turn.
void Place(Scene& scene, const Vec3& target, const Vec3& camera) {
    const auto t = Narrow(target);
    const auto e = Narrow(camera);
    if (!t || !e) return;
    scene.target.MoveTo(t->X, t->Y, t->Z);
    scene.camera.MoveTo(e->X, e->Y, e->Z);
}

}  // namespace

void MoveViewBy(Scene& scene, const Vec3& offset) {
    Place(scene, ToVec3(scene.target.Position) + offset, ToVec3(scene.camera.Position) + offset);
}

void PanView(Scene& scene, const ViewBasis& basis, ViewportSize size, PixelPoint from,
             PixelPoint to) {
    const Vec3 sight = ToVec3(scene.target.Position) - ToVec3(scene.camera.Position);
    // How far the target plane lies in front of the camera.
    const long double depth =
        -(sight.X * basis.Back.X + sight.Y * basis.Back.Y + sight.Z * basis.Back.Z);
    if (!(depth > 0.0L) || !std::isfinite(depth)) return;
    const ViewProjector projector(scene.camera, basis, size);
    // Moving by grabbed - under puts the grabbed point where the point now
    // under the cursor was: under the cursor.
    MoveViewBy(scene, projector.PointAt(from, depth) - projector.PointAt(to, depth));
}

void TargetPoint(Scene& scene, float x, float y, float z) {
    const Vec3 offset = ToVec3(scene.camera.Position) - ToVec3(scene.target.Position);
    const Vec3 target{x, y, z};
    Place(scene, target, target + offset);
}

}  // namespace virelap
