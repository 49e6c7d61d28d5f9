#include "viewer/view_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "viewer/drawn_lines.h"
#include "viewer/view_frame.h"

namespace virelap {

namespace {

// The camera stays at least this far above the highest node, well beyond the
// near plane, also when the box has no width (every node on one spot).
constexpr long double kLeastHeight = 1.0L;
// The box is fitted a pixel inside each edge of the view, so that a node on
// the box's edge is still drawn after the camera's position is rounded.
constexpr int kEdgePixels = 1;
// Keeps the lowest node a hair inside the far plane, where the depth test
// would otherwise drop it.
constexpr long double kFarMargin = 0.999L;

}  // namespace

void AddToBox(std::optional<NodeBox>& box, const Vec3& p) {
    if (!box) {
        box = NodeBox{p, p};
        return;
    }
    box->Min = {std::min(box->Min.X, p.X), std::min(box->Min.Y, p.Y), std::min(box->Min.Z, p.Z)};
    box->Max = {std::max(box->Max.X, p.X), std::max(box->Max.Y, p.Y), std::max(box->Max.Z, p.Z)};
}

std::optional<NodeBox> DrawnTrackBox(const Scene& scene) {
    // Grown in float, the nodes' own type, as AddToBox grows it: a float's
    // long double is exact and keeps its order, so the box is the same, and
    // where long double is binary128 in software (WebAssembly) the
    // conversions and comparisons of every node took longer than the open.
    bool any = false;
    std::array<float, 3> least{};
    std::array<float, 3> most{};
    for (const DrawnLine& line : DrawnTrackLines(scene)) {
        for (const TLineNode& node : line.Nodes->Nodes()) {
            const std::array<float, 3> p{node.X, node.Y, node.Z};
            if (!any) {
                least = p;
                most = p;
                any = true;
                continue;
            }
            for (size_t i = 0; i < p.size(); ++i) {
                least[i] = std::min(least[i], p[i]);
                most[i] = std::max(most[i], p[i]);
            }
        }
    }
    if (!any) return std::nullopt;
    return NodeBox{{least[0], least[1], least[2]}, {most[0], most[1], most[2]}};
}

long double FitHeight(const Camera& camera, const NodeBox& box, ViewportSize size) {
    const NearPlane near = NearPlaneOf(camera, size);
    auto inside = [](int pixels) {
        return pixels > 2 * kEdgePixels
                   ? static_cast<long double>(pixels - 2 * kEdgePixels) / pixels
                   : 1.0L;
    };
    const long double halfWidth = near.HalfWidth * inside(size.Width);
    const long double halfHeight = near.HalfHeight * inside(size.Height);
    // Seen from straight above, the box's top corners are the nearest and so
    // reach farthest out from the middle of the view.
    const long double halfX = (box.Max.X - box.Min.X) / 2.0L;
    const long double halfY = (box.Max.Y - box.Min.Y) / 2.0L;
    const long double fit =
        std::max(halfX * near.Distance / halfWidth, halfY * near.Distance / halfHeight);
    const long double farthest =
        (near.Distance + static_cast<long double>(camera.DepthOfView)) * kFarMargin -
        (box.Max.Z - box.Min.Z);
    return std::min(std::max(fit, kLeastHeight), std::max(farthest, kLeastHeight));
}

void FrameBox(Scene& scene, const NodeBox& box, ViewportSize size) {
    Camera& camera = scene.camera;
    const long double height = FitHeight(camera, box, size);
    const auto x = static_cast<float>((box.Min.X + box.Max.X) / 2.0L);
    const auto y = static_cast<float>((box.Min.Y + box.Max.Y) / 2.0L);
    const auto z = static_cast<float>((box.Min.Z + box.Max.Z) / 2.0L);
    const auto cameraZ = static_cast<float>(box.Max.Z + height);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(cameraZ))
        return;
    scene.target.MoveTo(x, y, z);
    // Straight above: the map view, +X to the right and +Y up.
    camera.MoveTo(x, y, cameraZ);
}

void SideView(Scene& scene, ViewportSize size) {
    const std::optional<NodeBox> box = DrawnTrackBox(scene);
    if (!box) return;
    const bool wide = box->Max.X - box->Min.X >= box->Max.Y - box->Min.Y;
    const Vec3 back = wide ? Vec3{0.0L, -1.0L, 0.0L} : Vec3{1.0L, 0.0L, 0.0L};
    std::array<Vec3, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {(i & 1) != 0 ? box->Max.X : box->Min.X,
                      (i & 2) != 0 ? box->Max.Y : box->Min.Y,
                      (i & 4) != 0 ? box->Max.Z : box->Min.Z};
    }
    // A pixel inside the view's edges, as Whole Track fits.
    const int smaller = std::max(std::min(size.Width, size.Height), 1);
    const double span = smaller > 2 * kEdgePixels ? 1.0 - 2.0 * kEdgePixels / smaller : 1.0;
    FramePoints(scene, back, size, corners, span);
}

void WholeTrack(Scene& scene, ViewportSize size) {
    if (const std::optional<NodeBox> box = DrawnTrackBox(scene)) FrameBox(scene, *box, size);
}

}  // namespace virelap
