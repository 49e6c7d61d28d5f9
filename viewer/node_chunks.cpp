#include "viewer/node_chunks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace virelap {

namespace {

// How far the cone's double arithmetic may stray, relative to the sizes it
// works with: far more than it ever does (a few 1e-16), so no node that shows
// within the radius is passed over.
constexpr double kSlack = 1e-9;

// The points that show within a radius of a pixel, and between the near and
// the far plane. In the camera's axes (X right, Y up, D the depth along the
// line of sight) a point shows at the pixel offset s (X / D - a, Y / D - b)
// from the cursor, s the pixels per unit of offset over depth and (a, b) the
// cursor's direction, so it shows within radius r when
// |(X - a D, Y - b D)| - (r / s) |D| <= 0. Moving a point by d changes that
// measure by at most d (sqrt(1 + a^2 + b^2) + r / s).
class PickCone {
  public:
    PickCone(const Camera& camera, const ViewBasis& basis, ViewportSize size, PixelPoint pixel,
             double radius)
        : eye_{camera.Position.X, camera.Position.Y, camera.Position.Z},
          right_(Of(basis.Right)),
          up_(Of(basis.Up)),
          back_(Of(basis.Back)) {
        const NearPlane near = NearPlaneOf(camera, size);
        const double width = std::max(size.Width, 1);
        const double height = std::max(size.Height, 1);
        // As ViewProjector::Pixel projects: the view spans width / (2 m) on
        // the near plane, m the larger side.
        const double scale = static_cast<double>(near.Distance) * std::max(width, height);
        a_ = (pixel.x - width / 2.0) / scale;
        b_ = (height / 2.0 - pixel.y) / scale;
        widening_ = std::abs(radius / scale);
        reach_ = std::sqrt(1.0 + a_ * a_ + b_ * b_) + widening_;
        sizeOfDepth_ = 1.0 + std::abs(a_) + std::abs(b_) + widening_;
        near_ = static_cast<double>(near.Distance);
        far_ = static_cast<double>(near.Distance + static_cast<long double>(camera.DepthOfView));
    }

    // False only when no point within distance of (x, y, z) shows within
    // the radius of the pixel. Not a number passes.
    bool Meets(double x, double y, double z, double distance) const {
        const double ox = x - eye_[0];
        const double oy = y - eye_[1];
        const double oz = z - eye_[2];
        const double across = right_[0] * ox + right_[1] * oy + right_[2] * oz;
        const double up = up_[0] * ox + up_[1] * oy + up_[2] * oz;
        const double depth = -(back_[0] * ox + back_[1] * oy + back_[2] * oz);
        const double slack =
            kSlack * (std::abs(across) + std::abs(up) + std::abs(depth) * sizeOfDepth_ + distance);
        const double spread = distance + slack;
        if (depth + spread < near_ || depth - spread > far_) return false;
        const double dx = across - a_ * depth;
        const double dy = up - b_ * depth;
        const double off = std::sqrt(dx * dx + dy * dy) - widening_ * std::abs(depth);
        return !(off > distance * reach_ + slack);
    }

  private:
    using Axis = std::array<double, 3>;
    static Axis Of(const Vec3& v) {
        return {static_cast<double>(v.X), static_cast<double>(v.Y), static_cast<double>(v.Z)};
    }
    Axis eye_, right_, up_, back_;
    double a_ = 0.0, b_ = 0.0, widening_ = 0.0, reach_ = 0.0, sizeOfDepth_ = 0.0;
    double near_ = 0.0, far_ = 0.0;
};

// The order in which a pick prefers a node: nearer to the pixel,
// then nearer to the camera, then earlier in line order.
struct Candidate {
    double Distance;
    double Depth;
    size_t Line;  // index into the drawn lines
    size_t Node;
    bool Before(const Candidate& other) const {
        if (Distance != other.Distance) return Distance < other.Distance;
        if (Depth != other.Depth) return Depth < other.Depth;
        if (Line != other.Line) return Line < other.Line;
        return Node < other.Node;
    }
};

}  // namespace

const std::vector<NodeChunks::Sphere>& NodeChunks::ChunksOf(const DrawnLine& line) {
    return lines_.Get(
        SlotOf(line.Id), line.Nodes->NodesRevision(),
        [&line](std::vector<Sphere>& spheres) { MakeSpheres(line.Nodes->Nodes(), spheres); });
}

void NodeChunks::MakeSpheres(const std::vector<TLineNode>& nodes, std::vector<Sphere>& spheres) {
    spheres.clear();
    for (size_t first = 0; first < nodes.size(); first += kChunkNodes) {
        const size_t end = std::min(first + kChunkNodes, nodes.size());
        double low[3] = {nodes[first].X, nodes[first].Y, nodes[first].Z};
        double high[3] = {low[0], low[1], low[2]};
        bool finite = true;
        for (size_t i = first; i < end; ++i) {
            const double p[3] = {nodes[i].X, nodes[i].Y, nodes[i].Z};
            for (int k = 0; k < 3; ++k) {
                finite = finite && std::isfinite(p[k]);
                low[k] = std::min(low[k], p[k]);
                high[k] = std::max(high[k], p[k]);
            }
        }
        if (!finite) {
            // A sphere no cone misses, for the finite nodes beside one at
            // infinity (which never shows on a pixel).
            spheres.push_back({0.0, 0.0, 0.0, std::numeric_limits<double>::infinity()});
            continue;
        }
        Sphere sphere{(low[0] + high[0]) / 2.0, (low[1] + high[1]) / 2.0, (low[2] + high[2]) / 2.0,
                      0.0};
        for (size_t i = first; i < end; ++i) {
            sphere.Radius = std::max(
                sphere.Radius,
                std::hypot(nodes[i].X - sphere.X, nodes[i].Y - sphere.Y, nodes[i].Z - sphere.Z));
        }
        // Rounding of the radius, so that every node surely lies within it.
        sphere.Radius *= 1.0 + kSlack;
        spheres.push_back(sphere);
    }
}

std::optional<PickedNode> NodeChunks::Nearest(const Scene& scene, const ViewBasis& basis,
                                              ViewportSize size, PixelPoint pixel, double radius) {
    const std::vector<DrawnLine> lines = DrawnTrackLines(scene);
    const PickCone cone(scene.camera, basis, size, pixel, radius);
    const ViewProjector projector(scene.camera, basis, size);
    const TCoordinates& eye = scene.camera.Position;
    std::optional<Candidate> best;
    for (size_t l = 0; l < lines.size(); ++l) {
        const auto& nodes = lines[l].Nodes->Nodes();
        const std::vector<Sphere>& spheres = ChunksOf(lines[l]);
        for (size_t c = 0; c < spheres.size(); ++c) {
            const Sphere& s = spheres[c];
            if (!cone.Meets(s.X, s.Y, s.Z, s.Radius)) continue;
            const size_t end = std::min((c + 1) * kChunkNodes, nodes.size());
            for (size_t i = c * kChunkNodes; i < end; ++i) {
                const TLineNode& node = nodes[i];
                if (!cone.Meets(node.X, node.Y, node.Z, 0.0)) continue;
                const auto at = projector.Pixel(node.X, node.Y, node.Z);
                if (!at) continue;
                const double distance = std::hypot(at->x - pixel.x, at->y - pixel.y);
                if (!(distance <= radius)) continue;
                const double depth = std::hypot(static_cast<double>(node.X) - eye.X,
                                                static_cast<double>(node.Y) - eye.Y,
                                                static_cast<double>(node.Z) - eye.Z);
                const Candidate candidate{distance, depth, l, i};
                if (!best || candidate.Before(*best)) best = candidate;
            }
        }
    }
    if (!best) return std::nullopt;
    return PickedNode{lines[best->Line].Id, best->Node, best->Distance};
}

}  // namespace virelap
