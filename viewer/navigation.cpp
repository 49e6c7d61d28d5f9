#include "viewer/navigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "viewer/vec3.h"

namespace virelap {

namespace {

// Right-hand rotation of v about the unit axis: a positive angle turns
// counter-clockwise as seen from the axis' tip.
Vec3 Rotate(Vec3 v, Vec3 axis, long double angle) {
    const long double c = std::cos(angle);
    const long double s = std::sin(angle);
    return c * v + s * Cross(axis, v) + (Dot(axis, v) * (1.0L - c)) * axis;
}

long double Radians(float degrees) {
    return static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180.0L;
}

// A position that does not fit a float (a huge ratio, say) would leave the
// view without a camera: such a move is dropped and the camera stays put.
void PlaceCamera(Camera& camera, Vec3 p) {
    const float x = static_cast<float>(p.X);
    const float y = static_cast<float>(p.Y);
    const float z = static_cast<float>(p.Z);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
    camera.MoveTo(x, y, z);
}

}  // namespace

void OrbitCamera(Camera& camera, float pitch, float turn) {
    if (camera.TargetObject == nullptr) return;
    constexpr long double kPi = std::numbers::pi_v<long double>;
    constexpr long double kPoleMargin = 0.025L;
    const Vec3 up = ToVec3(camera.Up);
    const Vec3 target = ToVec3(camera.TargetObject->Position);
    const Vec3 v = ToVec3(camera.Position) - target;
    const long double d = Length(v);
    // On the target there is no direction to orbit about; keep the view as it is.
    if (d == 0.0L) return;
    const Vec3 n = (1.0L / d) * v;

    Vec3 r = Cross(up, n);
    const long double rLength = Length(r);
    r = rLength < 0.001L ? Vec3{1.0L, 0.0L, 0.0L} : (1.0L / rLength) * r;

    const long double p = std::acos(std::clamp(Dot(up, n), -1.0L, 1.0L));
    const long double pitched = std::clamp(p + Radians(pitch), kPoleMargin, kPi - kPoleMargin);
    const Vec3 w = Rotate(Rotate(up, r, pitched), up, Radians(turn));
    PlaceCamera(camera, target + d * w);
}

void MoveCameraDistance(Camera& camera, float ratio) {
    if (camera.TargetObject == nullptr) return;
    const Vec3 target = ToVec3(camera.TargetObject->Position);
    PlaceCamera(camera,
                target + static_cast<long double>(ratio) * (ToVec3(camera.Position) - target));
}

float WheelRatio(int32_t WheelDelta) {
    constexpr float kBase = 1.1f;
    // A quotient by 120 never lies on a float midpoint, so going through double
    // rounds as the exact quotient would.
    const float e = static_cast<float>(static_cast<double>(WheelDelta) / 120.0);
    if (e == 0.0f) return 1.0f;
    if (e != std::trunc(e)) return std::exp(e * std::log(kBase));
    const auto count = static_cast<int64_t>(std::fabs(e));
    float product = 1.0f;
    // Once the product is infinite, further factors change nothing.
    for (int64_t i = 0; i < count && std::isfinite(product); ++i) product *= kBase;
    return e < 0.0f ? 1.0f / product : product;
}

}  // namespace virelap
