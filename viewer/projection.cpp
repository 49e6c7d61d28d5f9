#include "viewer/projection.h"

#include <algorithm>
#include <cmath>

namespace virelap {

namespace {

using WideMat4 = std::array<long double, 16>;  // column-major

// Below this sine of the angle between the line of sight and the up
// direction the camera counts as looking straight down or up. Orbiting never
// comes nearer the vertical than 0.025 radians.
constexpr long double kVerticalSine = 1e-7L;

WideMat4 WideView(const Camera& camera, const ViewBasis& basis) {
    const Vec3 eye = ToVec3(camera.Position);
    WideMat4 m{};
    const std::array<const Vec3*, 3> rows = {&basis.Right, &basis.Up, &basis.Back};
    for (size_t r = 0; r < rows.size(); ++r) {
        m[0 + r] = rows[r]->X;
        m[4 + r] = rows[r]->Y;
        m[8 + r] = rows[r]->Z;
        m[12 + r] = -Dot(*rows[r], eye);
    }
    m[15] = 1.0L;
    return m;
}

WideMat4 WideProjection(const Camera& camera, ViewportSize size) {
    const NearPlane near = NearPlaneOf(camera, size);
    const long double n = near.Distance;
    const long double f = n + static_cast<long double>(camera.DepthOfView);
    WideMat4 p{};
    p[0] = n / near.HalfWidth;
    p[5] = n / near.HalfHeight;
    p[10] = -(f + n) / (f - n);
    p[11] = -1.0L;
    p[14] = -2.0L * f * n / (f - n);
    return p;
}

Mat4 Narrow(const WideMat4& m) {
    Mat4 out{};
    std::transform(m.begin(), m.end(), out.begin(),
                   [](long double v) { return static_cast<float>(v); });
    return out;
}

}  // namespace

std::optional<ViewBasis> LookAtBasis(const Camera& camera) {
    if (camera.TargetObject == nullptr) return std::nullopt;
    const Vec3 sight = ToVec3(camera.TargetObject->Position) - ToVec3(camera.Position);
    const long double distance = Length(sight);
    if (!std::isfinite(distance) || distance == 0.0L) return std::nullopt;
    const Vec3 forward = (1.0L / distance) * sight;

    const Vec3 up = ToVec3(camera.Up);
    const long double upLength = Length(up);
    if (!std::isfinite(upLength) || upLength == 0.0L) return std::nullopt;
    const Vec3 side = Cross(forward, (1.0L / upLength) * up);
    const long double sideLength = Length(side);

    ViewBasis basis;
    basis.Back = (-1.0L) * forward;
    if (sideLength < kVerticalSine) {
        // Looking along the up direction: show a map with +Y up.
        basis.Up = {0.0L, 1.0L, 0.0L};
        basis.Right = Cross(basis.Up, basis.Back);
    } else {
        basis.Right = (1.0L / sideLength) * side;
        basis.Up = Cross(basis.Right, forward);
    }
    return basis;
}

const ViewBasis& ViewOrientation::Update(const Camera& camera) {
    if (auto basis = LookAtBasis(camera)) basis_ = *basis;
    return basis_;
}

// The near plane lies at FocalLength * 2 * 96 / (25.4 * M) and the view spans
// W / (2M) by H / (2M) there, M the larger side of the view in pixels.
NearPlane NearPlaneOf(const Camera& camera, ViewportSize size) {
    // A view without area (while the window is laid out) still gets a finite plane.
    const long double w = std::max(size.Width, 1);
    const long double h = std::max(size.Height, 1);
    const long double m = std::max(w, h);
    return {static_cast<long double>(camera.FocalLength) * 2.0L * 96.0L / (25.4L * m),
            w / (2.0L * m), h / (2.0L * m)};
}

Mat4 ViewMatrix(const Camera& camera, const ViewBasis& basis) {
    return Narrow(WideView(camera, basis));
}

Mat4 ProjectionMatrix(const Camera& camera, ViewportSize size) {
    return Narrow(WideProjection(camera, size));
}

ViewProjector::ViewProjector(const Camera& camera, const ViewBasis& basis, ViewportSize size)
    : eye_(ToVec3(camera.Position)),
      basis_(basis),
      near_(NearPlaneOf(camera, size)),
      far_(near_.Distance + static_cast<long double>(camera.DepthOfView)),
      width_(std::max(size.Width, 1)),
      height_(std::max(size.Height, 1)) {}

std::optional<PixelPoint> ViewProjector::Pixel(double x, double y, double z) const {
    const Vec3 offset = Vec3{x, y, z} - eye_;
    const long double depth = -Dot(basis_.Back, offset);
    // Only what lies between the near and the far plane is drawn.
    if (!(depth >= near_.Distance && depth <= far_)) return std::nullopt;
    const long double across =
        Dot(basis_.Right, offset) * near_.Distance / (depth * near_.HalfWidth);
    const long double up = Dot(basis_.Up, offset) * near_.Distance / (depth * near_.HalfHeight);
    return PixelPoint{static_cast<double>((across + 1.0L) / 2.0L * width_),
                      static_cast<double>((1.0L - up) / 2.0L * height_)};
}

Vec3 ViewProjector::PointAt(PixelPoint pixel, long double depth) const {
    const long double across = 2.0L * static_cast<long double>(pixel.x) / width_ - 1.0L;
    const long double up = 1.0L - 2.0L * static_cast<long double>(pixel.y) / height_;
    const long double scale = depth / near_.Distance;
    const Vec3 right = (across * near_.HalfWidth * scale) * basis_.Right;
    const Vec3 upward = (up * near_.HalfHeight * scale) * basis_.Up;
    const Vec3 ahead = (-depth) * basis_.Back;
    return eye_ + right + upward + ahead;
}

}  // namespace virelap
