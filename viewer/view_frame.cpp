#include "viewer/view_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "viewer/pan.h"

namespace virelap {

namespace {

// Points closer to the middle of the view than this part of their distance
// from it line up along the line of sight.
constexpr long double kAlongSight = 1e-6L;
// Keeps the nearest point a little beyond the near plane.
constexpr long double kNearMargin = 1.01L;
// And the farthest a hair before the far plane.
constexpr long double kFarMargin = 0.999L;

// The orientation the camera has when it looks at middle from middle + back.
std::optional<ViewBasis> BasisAlong(const Camera& camera, const Vec3& middle, const Vec3& back) {
    SceneObject target(nullptr, {static_cast<float>(middle.X), static_cast<float>(middle.Y),
                                 static_cast<float>(middle.Z)});
    Camera probe(nullptr, &target);
    probe.Up = camera.Up;
    const Vec3 eye = middle + back;
    probe.Position = {static_cast<float>(eye.X), static_cast<float>(eye.Y),
                      static_cast<float>(eye.Z)};
    return LookAtBasis(probe);
}

}  // namespace

PointBox BoxOf(std::span<const Vec3> points) {
    PointBox box{points.front(), points.front()};
    for (const Vec3& p : points) {
        box.Low = {std::min(box.Low.X, p.X), std::min(box.Low.Y, p.Y), std::min(box.Low.Z, p.Z)};
        box.High = {std::max(box.High.X, p.X), std::max(box.High.Y, p.Y),
                    std::max(box.High.Z, p.Z)};
    }
    return box;
}

void FramePoints(Scene& scene, const Vec3& back, ViewportSize size, std::span<const Vec3> points,
                 double span) {
    if (points.empty() || !(span > 0.0)) return;
    const long double backLength = Length(back);
    if (!(backLength > 0.0L) || !std::isfinite(backLength)) return;
    const Vec3 direction = (1.0L / backLength) * back;

    const PointBox box = BoxOf(points);
    const Vec3 middle = 0.5L * (box.Low + box.High);
    const std::optional<ViewBasis> basis = BasisAlong(scene.camera, middle, direction);
    if (!basis) return;

    const NearPlane near = NearPlaneOf(scene.camera, size);
    // How far across and up the view reaches, per unit of depth.
    const long double across = near.HalfWidth / near.Distance;
    const long double up = near.HalfHeight / near.Distance;
    // A point at offset v from the middle shows at reach(v) / (d - depth(v))
    // of the way to the view's edge with the camera d from the middle: each
    // such share falls as d grows, so the camera stands where the largest
    // equals span.
    struct Placed {
        long double reach;   // across or up, in units of the view's half extent per depth
        long double toward;  // how far nearer the camera than the middle
        long double apart;   // distance from the middle
    };
    std::vector<Placed> placed;
    placed.reserve(points.size());
    long double largestReach = 0.0L;
    long double largestApart = 0.0L;
    for (const Vec3& p : points) {
        const Vec3 v = p - middle;
        const long double reach =
            std::max(std::fabs(Dot(v, basis->Right)) / across, std::fabs(Dot(v, basis->Up)) / up);
        placed.push_back({reach, Dot(v, basis->Back), Length(v)});
        largestReach = std::max(largestReach, reach);
        largestApart = std::max(largestApart, Length(v));
    }
    const bool alongSight = largestReach <= kAlongSight * largestApart;
    const long double reachOfApart = 1.0L / std::min(across, up);
    const long double share = static_cast<long double>(span);
    long double distance = 0.0L;
    long double nearest = 0.0L;   // of the points, toward the camera
    long double farthest = 0.0L;  // away from it
    for (const Placed& p : placed) {
        const long double reach = alongSight ? p.apart * reachOfApart : p.reach;
        distance = std::max(distance, p.toward + reach / share);
        nearest = std::max(nearest, p.toward);
        farthest = std::max(farthest, -p.toward);
    }
    distance = std::max(distance, nearest + near.Distance * kNearMargin);
    const long double far = (near.Distance + scene.camera.DepthOfView) * kFarMargin;
    distance = std::min(distance, std::max(far - farthest, nearest + near.Distance * kNearMargin));

    PlaceView(scene, middle, middle + distance * direction);
}

}  // namespace virelap
