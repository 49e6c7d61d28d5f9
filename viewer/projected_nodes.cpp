#include "viewer/projected_nodes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace virelap {

namespace {

constexpr double kCell = ProjectedNodes::kCellPixels;
// How far the grid's quick projection, in double precision and stored as
// floats, may put a node from its exact pixel: far more than it ever does
// (a hundred-thousandth of a pixel), so no node within the radius is missed.
constexpr double kSlack = 0.01;
// The grid reaches two cells beyond each edge of the view: a node within a
// cell's side of the view stays in it even where the quick projection strays.
constexpr double kMargin = 2.0 * kCell;

// ViewProjector::Pixel in double precision, for the grid only: nodes near the
// near or far plane are kept, the exact projection decides on them.
class QuickProjector {
  public:
    QuickProjector(const Camera& camera, const ViewBasis& basis, ViewportSize size) {
        const NearPlane near = NearPlaneOf(camera, size);
        eye_ = {camera.Position.X, camera.Position.Y, camera.Position.Z};
        right_ = Of(basis.Right);
        up_ = Of(basis.Up);
        back_ = Of(basis.Back);
        const double width = std::max(size.Width, 1);
        const double height = std::max(size.Height, 1);
        near_ = static_cast<double>(near.Distance) * (1.0 - 1e-9);
        far_ = static_cast<double>(near.Distance + static_cast<long double>(camera.DepthOfView)) *
               (1.0 + 1e-9);
        scaleX_ = static_cast<double>(near.Distance / near.HalfWidth) * width / 2.0;
        scaleY_ = static_cast<double>(near.Distance / near.HalfHeight) * height / 2.0;
        middleX_ = width / 2.0;
        middleY_ = height / 2.0;
    }
    bool Pixel(const TLineNode& node, double& x, double& y) const {
        const std::array<double, 3> o = {node.X - eye_[0], node.Y - eye_[1], node.Z - eye_[2]};
        const double depth = -Dot(back_, o);
        if (!(depth >= near_ && depth <= far_)) return false;
        const double inverse = 1.0 / depth;
        x = middleX_ + Dot(right_, o) * scaleX_ * inverse;
        y = middleY_ - Dot(up_, o) * scaleY_ * inverse;
        return true;
    }

  private:
    static std::array<double, 3> Of(const Vec3& v) {
        return {static_cast<double>(v.X), static_cast<double>(v.Y), static_cast<double>(v.Z)};
    }
    static double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    }
    std::array<double, 3> eye_{}, right_{}, up_{}, back_{};
    double near_ = 0, far_ = 0, scaleX_ = 0, scaleY_ = 0, middleX_ = 0, middleY_ = 0;
};

bool SameCoordinates(const TCoordinates& a, const TCoordinates& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}
bool SameVec(const Vec3& a, const Vec3& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// The order in which NearestDrawnNode prefers a node: nearer to the pixel,
// then nearer to the camera, then earlier in line order.
struct Candidate {
    double Distance;
    double Depth;
    uint16_t Line;
    uint32_t Node;
    bool Before(const Candidate& other) const {
        if (Distance != other.Distance) return Distance < other.Distance;
        if (Depth != other.Depth) return Depth < other.Depth;
        if (Line != other.Line) return Line < other.Line;
        return Node < other.Node;
    }
};

}  // namespace

ProjectedNodes::ViewKey ProjectedNodes::KeyOf(const Scene& scene, const ViewBasis& basis,
                                              ViewportSize size,
                                              const std::vector<DrawnLine>& lines) {
    ViewKey key{scene.GLCamera1.Position,
                scene.GLCamera1.FocalLength,
                scene.GLCamera1.DepthOfView,
                basis,
                size,
                {}};
    key.Lines.reserve(lines.size());
    for (const DrawnLine& line : lines) {
        key.Lines.push_back({line.Id, line.Nodes->Id(), line.Nodes->NodesRevision()});
    }
    return key;
}

bool ProjectedNodes::Same(const ViewKey& a, const ViewKey& b) {
    return SameCoordinates(a.Eye, b.Eye) && a.FocalLength == b.FocalLength &&
           a.DepthOfView == b.DepthOfView && SameVec(a.Basis.Right, b.Basis.Right) &&
           SameVec(a.Basis.Up, b.Basis.Up) && SameVec(a.Basis.Back, b.Basis.Back) &&
           a.Size.Width == b.Size.Width && a.Size.Height == b.Size.Height && a.Lines == b.Lines;
}

int ProjectedNodes::CellColumn(double x) const {
    return static_cast<int>(std::floor((x + kMargin) * (1.0 / kCell)));
}

int ProjectedNodes::CellRow(double y) const {
    return static_cast<int>(std::floor((y + kMargin) * (1.0 / kCell)));
}

void ProjectedNodes::Project(const Scene& scene, const ViewBasis& basis, ViewportSize size) {
    columns_ = CellColumn(size.Width + kMargin) + 1;
    rows_ = CellRow(size.Height + kMargin) + 1;
    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);

    projector_.emplace(scene.GLCamera1, basis, size);
    const QuickProjector quick(scene.GLCamera1, basis, size);
    size_t total = 0;
    for (const DrawnLine& line : lines_) total += line.Nodes->Nodes().size();
    // Grown, never shrunk: a view change writes no more than its entries.
    if (entries_.size() < total) entries_.resize(total);
    // Each cell's entries form a list through Next, the last added first.
    firstOfCell_.assign(cells, kNoEntry);
    uint32_t count = 0;
    for (size_t l = 0; l < lines_.size(); ++l) {
        const auto& nodes = lines_[l].Nodes->Nodes();
        for (size_t i = 0; i < nodes.size(); ++i) {
            double x = 0.0;
            double y = 0.0;
            if (!quick.Pixel(nodes[i], x, y)) continue;
            // Exact: the side of a cell is a power of two. Not a number, or
            // infinite, fails the test as well.
            const double column = (x + kMargin) * (1.0 / kCell);
            const double row = (y + kMargin) * (1.0 / kCell);
            if (!(column >= 0 && column < columns_ && row >= 0 && row < rows_)) continue;
            const size_t cell = static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                                static_cast<size_t>(column);
            entries_[count] = {static_cast<float>(x), static_cast<float>(y),
                               static_cast<uint32_t>(i), static_cast<uint16_t>(l),
                               firstOfCell_[cell]};
            firstOfCell_[cell] = count++;
        }
    }
}

std::optional<PickedNode> ProjectedNodes::Nearest(const Scene& scene, const ViewBasis& basis,
                                                  ViewportSize size, PixelPoint pixel,
                                                  double radius) {
    const bool inView = pixel.x >= 0 && pixel.x <= size.Width && pixel.y >= 0 &&
                        pixel.y <= size.Height && size.Width > 0 && size.Height > 0;
    if (!inView || !(radius <= kCell)) {
        return NearestDrawnNode(scene, basis, size, pixel, radius);
    }
    std::vector<DrawnLine> lines = DrawnTrackLines(scene);
    ViewKey key = KeyOf(scene, basis, size, lines);
    if (!projector_ || !Same(key, key_)) {
        key_ = std::move(key);
        lines_ = std::move(lines);
        Project(scene, basis, size);
    }

    const int c0 = std::max(CellColumn(pixel.x - radius - kSlack), 0);
    const int c1 = std::min(CellColumn(pixel.x + radius + kSlack), columns_ - 1);
    const int r0 = std::max(CellRow(pixel.y - radius - kSlack), 0);
    const int r1 = std::min(CellRow(pixel.y + radius + kSlack), rows_ - 1);
    const TCoordinates& eye = scene.GLCamera1.Position;
    std::optional<Candidate> best;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const size_t cell =
                static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c);
            for (uint32_t k = firstOfCell_[cell]; k != kNoEntry; k = entries_[k].Next) {
                const Entry& e = entries_[k];
                if (!(std::hypot(e.X - pixel.x, e.Y - pixel.y) <= radius + kSlack)) continue;
                const TLineNode& node = lines_[e.Line].Nodes->Nodes()[e.Node];
                const auto at = projector_->Pixel(node.X, node.Y, node.Z);
                if (!at) continue;
                const double distance = std::hypot(at->x - pixel.x, at->y - pixel.y);
                if (!(distance <= radius)) continue;
                const double depth = std::hypot(static_cast<double>(node.X) - eye.X,
                                                static_cast<double>(node.Y) - eye.Y,
                                                static_cast<double>(node.Z) - eye.Z);
                const Candidate candidate{distance, depth, e.Line, e.Node};
                if (!best || candidate.Before(*best)) best = candidate;
            }
        }
    }
    if (!best) return std::nullopt;
    return PickedNode{lines_[best->Line].Id, best->Node, best->Distance};
}

}  // namespace virelap
