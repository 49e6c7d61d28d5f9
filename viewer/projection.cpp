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

// A perspective whose near plane lies at FocalLength * 2 * 96 / (25.4 * M) and
// spans W / (2M) by H / (2M) there, M the larger side of the view in pixels.
WideMat4 WideProjection(const Camera& camera, ViewportSize size) {
    // A view without area (while the window is laid out) still gets a finite matrix.
    const long double w = std::max(size.Width, 1);
    const long double h = std::max(size.Height, 1);
    const long double m = std::max(w, h);
    const long double n = static_cast<long double>(camera.FocalLength) * 2.0L * 96.0L / (25.4L * m);
    const long double f = n + static_cast<long double>(camera.DepthOfView);
    const long double right = w / (2.0L * m);
    const long double top = h / (2.0L * m);
    WideMat4 p{};
    p[0] = n / right;
    p[5] = n / top;
    p[10] = -(f + n) / (f - n);
    p[11] = -1.0L;
    p[14] = -2.0L * f * n / (f - n);
    return p;
}

std::array<long double, 4> Apply(const WideMat4& m, const std::array<long double, 4>& v) {
    std::array<long double, 4> out{};
    for (size_t r = 0; r < 4; ++r) {
        for (size_t c = 0; c < 4; ++c) out[r] += m[c * 4 + r] * v[c];
    }
    return out;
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

Mat4 ViewMatrix(const Camera& camera, const ViewBasis& basis) {
    return Narrow(WideView(camera, basis));
}

Mat4 ProjectionMatrix(const Camera& camera, ViewportSize size) {
    return Narrow(WideProjection(camera, size));
}

std::optional<PixelPoint> ProjectToPixel(const Camera& camera, const ViewBasis& basis,
                                         ViewportSize size, double x, double y, double z) {
    const auto eye = Apply(WideView(camera, basis), {x, y, z, 1.0L});
    const auto clip = Apply(WideProjection(camera, size), eye);
    const long double w = clip[3];
    if (!(w > 0.0L)) return std::nullopt;
    const long double depth = clip[2] / w;
    if (depth < -1.0L || depth > 1.0L) return std::nullopt;
    const long double width = std::max(size.Width, 1);
    const long double height = std::max(size.Height, 1);
    return PixelPoint{static_cast<double>((clip[0] / w + 1.0L) / 2.0L * width),
                      static_cast<double>((1.0L - clip[1] / w) / 2.0L * height)};
}

std::optional<PixelPoint> ProjectToPixel(const Camera& camera, ViewportSize size, double x,
                                         double y, double z) {
    return ProjectToPixel(camera, LookAtBasis(camera).value_or(ViewBasis{}), size, x, y, z);
}

}  // namespace virelap
