/*
 * Projects the scene's nodes to clip space on the CPU, cuts the segments to the view and steps
 * them pixel by pixel into a colour array and a depth array. Draw sizes and clears both, builds
 * the matrices and then hands itself to PaintLines, which calls back into AxesFigure, DepthWrites,
 * Line and Spans; the drawing ones need the matrices and sizes Draw has set. Lines, spans and axes
 * pass through Segment, Raster and Plot, while the pixel figures enter at Raster. Plot alone reads
 * depthTest_ and depthWrites_, so a change to either holds for whatever is drawn next.
 */
#include "viewer/gl/software_frame.h"

#include <algorithm>
#include <cmath>

#include "viewer/gl/frame_order.h"
#include "viewer/gl/matrix.h"
#include "viewer/gl/overlay_figures.h"
#include "viewer/gl/scene_renderer.h"
#include "viewer/palette.h"
#include "viewer/show_groups.h"

namespace virelap::gl {

namespace {

// How far beyond the view a segment is kept before it is cut, in halves of
// the view: enough for a wide line's ends, small enough for exact pixels.
constexpr float kGuard = 2.0f;

// Red goes in the lowest byte, the order in which Plot shifts the bytes out again; the colour's
// own alpha is ignored. (1, 0.5, 0) gives 0xFF0080FF, as 127.5 rounds up to 128.
uint32_t Packed(const Rgba& color) {
    auto byte = [](float c) {
        return static_cast<uint32_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    return byte(color.R) | byte(color.G) << 8 | byte(color.B) << 16 | 0xFF000000u;
}

// GLSL's mod: never negative for a positive divisor.
double Mod(double x, double y) {
    // Mod(-1, 4) is 3, where std::fmod would give -1 and DotDrawn would take a skipped pixel for a
    // drawn one.
    return x - y * std::floor(x / y);
}

// Whether the pixel whose centre lies at (cx, cy) is drawn by a dotted line
// from start along direction: the renderer's dotted fragment shader, which
// counts 2 pixels drawn and 2 skipped along the image's longer axis.
bool DotDrawn(double cx, double cy, double startX, double startY, double dx, double dy) {
    // The tiny floor keeps a direction of zero length from dividing by zero.
    const double longer = std::max({std::abs(dx), std::abs(dy), 1e-30});
    dx /= longer;
    dy /= longer;
    // The start is snapped to a grid of 1/256 pixel before anything is counted from it.
    const double sx = std::floor(startX * 256.0 + 0.5) / 256.0;
    const double sy = std::floor(startY * 256.0 + 0.5) / 256.0;
    const double ux = cx - sx;
    const double uy = cy - sy;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const double forward = alongX ? (dx > 0 ? 1.0 : -1.0) : (dy > 0 ? 1.0 : -1.0);
    const double major = (alongX ? ux : uy) * forward;
    const double minor = alongX ? uy : ux;
    const double slope = std::clamp(alongX ? dy : dx, -0.999999, 0.999999);
    // How far the line passes from the pixel's centre, measured across, where it is level with
    // that centre.
    const double offset = slope * major - minor;
    // Where the line leaves the diamond |x| + |y| < 1/2 around the centre: the nearer of its two
    // forward edges. The clamped slope keeps both divisors above zero.
    const double exit =
        major + std::min((0.5 - offset) / (1.0 + slope), (0.5 + offset) / (1.0 - slope));
    // A horizontal line starting on a pixel's centre leaves the diamonds at 0.5, 1.5, 2.5 and 3.5,
    // which gives pieces 0 to 3: the first two are drawn, the next two skipped.
    const double piece = std::ceil(exit) - 1.0;
    return Mod(piece, 4.0) < 2.0;
}

}  // namespace

void SoftwareFrame::SetLineWidth(int pixels) {
    lineWidth_ = std::clamp(pixels, 1, SceneRenderer::kWidestLine);
}

// The matrix is stored by columns and the point's w is taken as 1. The division by w is left to
// Segment, which must cut at the near plane first.
SoftwareFrame::Clip SoftwareFrame::Project(const Mat4& m, float x, float y, float z) const {
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15]};
}

void SoftwareFrame::Draw(const Scene& scene, ViewportSize view, int width, int height,
                         ViewOrientation& orientation) {
    // A size of zero or less becomes 1, so Width and Height can differ from what was asked for.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    pixels_.assign(count * 4, 0);
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 0xFF;
    depth_.assign(count, 1.0f);
    // Must be set anew, since every frame ends with the depth test off.
    depthTest_ = true;
    depthWrites_ = true;

    const Camera& camera = scene.camera;
    const Mat4 projection = ProjectionMatrix(camera, view);
    const ViewBasis& basis = orientation.Update(camera);
    const Mat4 modelView = ViewMatrix(camera, basis);
    mvp_ = Multiply(projection, modelView);
    axesMvp_ = Multiply(projection, Scaled(modelView, camera.DepthOfView));
    PaintLines(scene, *this);

    for (const JoinBar& bar : scene.Joins.Bars()) {
        if (!scene.Shown.Shows(ShowGroup::SegmentJoins)) break;
        Segment(Project(mvp_, bar.MinSide.X, bar.MinSide.Y, bar.MinSide.Z),
                Project(mvp_, bar.MaxSide.X, bar.MaxSide.Y, bar.MaxSide.Z), SegmentJoinColor, 1,
                false);
    }
    // Over the lines: a join under a lap line must still show.
    depthTest_ = false;
    // Open joins have their own group, so they show even when the segment joins above are hidden.
    for (const JoinBar& bar : scene.Joins.Bars()) {
        if (!bar.Open || !scene.Shown.Shows(ShowGroup::OpenJoins)) continue;
        Segment(Project(mvp_, bar.MinSide.X, bar.MinSide.Y, bar.MinSide.Z),
                Project(mvp_, bar.MaxSide.X, bar.MaxSide.Y, bar.MaxSide.Z), OpenJoinColor, 1,
                false);
    }
    if (scene.Measure && scene.Measure->To) {
        const TCoordinates& a = scene.Measure->From;
        const TCoordinates& b = *scene.Measure->To;
        Segment(Project(mvp_, a.X, a.Y, a.Z), Project(mvp_, b.X, b.Y, b.Z), MeasureColor, 1, false);
    }
    for (const OverlayFigure& figure : PixelFigures(scene, basis, view, width_)) {
        const uint32_t color = Packed(figure.Color);
        // A strip joins points 0-1, 1-2, 2-3; otherwise each pair stands alone: 0-1, 2-3.
        const size_t step = figure.Strip ? 1 : 2;
        for (size_t i = 0; i + 1 < figure.Points.size(); i += step) {
            const PixelPoint& a = figure.Points[i];
            const PixelPoint& b = figure.Points[i + 1];
            // Figure points count y from the top and Raster from the bottom, hence the flip.
            // Nothing cuts these segments beforehand; Raster's limits and Plot's bounds check drop
            // what lies outside.
            Raster(a.x, height_ - a.y, 0.0, b.x, height_ - b.y, 0.0, color, 1, false, a.x, 0.0);
        }
    }
}

void SoftwareFrame::AxesFigure() {
    std::vector<DottedVertex> figure;
    AppendAxesFigure(figure, 0.0f, 0.0f, 0.0f, 1.0f);
    Dotted(figure, axesMvp_);
}

void SoftwareFrame::Line(size_t /*slot*/, const virelap::Line& line) {
    const auto& nodes = line.Nodes();
    if (!line.Visible || nodes.size() < 2) return;
    // Only this strip follows the chosen line width; node marks and spans stay 1 pixel wide.
    Strip(line, 0, nodes.size(), line.LineColor, lineWidth_);
    if (line.Marks != NodeMarks::Axes) return;
    marks_.clear();
    for (const TLineNode& node : nodes) {
        AppendAxesFigure(marks_, node.X, node.Y, node.Z, kNodeMarkLength);
    }
    Dotted(marks_, mvp_);
}

void SoftwareFrame::Spans(size_t /*slot*/, const virelap::Line& line,
                          std::span<const NodeSpan> spans, const Rgba& color) {
    const size_t nodes = line.Nodes().size();
    if (spans.empty() || !line.Visible || nodes < 2) return;
    for (const NodeSpan& span : spans) {
        // Within the line's nodes, and two at least, as the renderer draws them.
        const uint64_t end = std::min<uint64_t>(uint64_t{span.First} + span.Count, nodes);
        // The sum is made in 64 bits so that it cannot wrap at 32. With 10 nodes, First 8 and
        // Count 5 end at 10 and draw one segment; First 9 leaves a single node and is skipped.
        if (end < uint64_t{span.First} + 2) continue;
        Strip(line, span.First, static_cast<size_t>(end - span.First), color, 1);
    }
}

void SoftwareFrame::Strip(const virelap::Line& line, size_t first, size_t count, const Rgba& color,
                          int width) {
    const auto& nodes = line.Nodes();
    // Needs at least one node from first on, and first + count within the line. Each node is
    // projected once and carried over uncut, as Segment cuts its own copies.
    Clip previous = Project(mvp_, nodes[first].X, nodes[first].Y, nodes[first].Z);
    for (size_t i = first + 1; i < first + count; ++i) {
        const Clip next = Project(mvp_, nodes[i].X, nodes[i].Y, nodes[i].Z);
        Segment(previous, next, color, width, false);
        previous = next;
    }
}

// Vertices come in pairs: the first gives the start and the colour, the second the end.
void SoftwareFrame::Dotted(const std::vector<DottedVertex>& figure, const Mat4& mvp) {
    for (size_t i = 0; i + 1 < figure.size(); i += 2) {
        const DottedVertex& v = figure[i];
        const DottedVertex& e = figure[i + 1];
        const Rgba color{v.Color[0], v.Color[1], v.Color[2], 1.0f};
        Segment(Project(mvp, v.Start[0], v.Start[1], v.Start[2]),
                Project(mvp, e.End[0], e.End[1], e.End[2]), color, 1, true);
    }
}

void SoftwareFrame::Segment(Clip a, Clip b, const Rgba& color, int width, bool dotted) {
    // Cut to one side of a plane: distance(c) >= 0 is kept.
    auto cut = [&](auto distance) {
        // Distances vary linearly along the segment, so they give the crossing: -1 and 3 cut a
        // quarter of the way from a to b. At most one end is moved by each plane.
        const float da = distance(a);
        const float db = distance(b);
        if (da < 0.0f && db < 0.0f) return false;
        auto mix = [](const Clip& p, const Clip& q, float t) {
            return Clip{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t,
                        p.w + (q.w - p.w) * t};
        };
        if (da < 0.0f) a = mix(a, b, da / (da - db));
        if (db < 0.0f) b = mix(b, a, db / (db - da));
        return true;
    };
    // This cut comes first because the divisions by w below need the positive w that the
    // perspective has in front of the near plane.
    if (!cut([](const Clip& c) { return c.z + c.w; })) return;  // the near plane
    // The dotted pattern counts from the start as cut to the near plane.
    const double startX = (a.x / a.w * 0.5 + 0.5) * width_;
    const double startY = (a.y / a.w * 0.5 + 0.5) * height_;
    if (!cut([](const Clip& c) { return c.w - c.z; })) return;  // the far plane
    // The guard is x / w from -2 to 2, so on 800 pixels a segment is kept from -400 to 1200. The
    // start taken above stays put, so these cuts do not shift the dots.
    if (!cut([](const Clip& c) { return kGuard * c.w + c.x; })) return;
    if (!cut([](const Clip& c) { return kGuard * c.w - c.x; })) return;
    if (!cut([](const Clip& c) { return kGuard * c.w + c.y; })) return;
    if (!cut([](const Clip& c) { return kGuard * c.w - c.y; })) return;
    auto window = [&](const Clip& c, double& x, double& y, double& z) {
        x = (c.x / c.w * 0.5 + 0.5) * width_;
        y = (c.y / c.w * 0.5 + 0.5) * height_;
        z = c.z / c.w * 0.5 + 0.5;
    };
    double x0, y0, z0, x1, y1, z1;
    window(a, x0, y0, z0);
    window(b, x1, y1, z1);
    Raster(x0, y0, z0, x1, y1, z1, Packed(color), width, dotted, startX, startY);
}

// The pixels whose centres' column (or row, for a steep segment) lies in
// [start, end) along the segment, each at the segment's height there; a
// wider line adds rows across and pixels beyond both ends.
void SoftwareFrame::Raster(double x0, double y0, double z0, double x1, double y1, double z1,
                           uint32_t color, int width, bool dotted, double startX, double startY) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    if (dx == 0.0 && dy == 0.0) return;
    // A segment at exactly 45 degrees steps along x.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const double from = alongX ? x0 : y0;
    const double to = alongX ? x1 : y1;
    const double along = to - from;
    const double across0 = alongX ? y0 : x0;
    const double acrossStep = (alongX ? dy : dx) / along;
    const int beyond = width / 2;
    long first, last;
    if (along > 0) {
        // From 2.3 to 5.7 this gives pixels 2 to 5, and a segment going on from 5.7 starts at 6,
        // so a joint is neither drawn twice nor left open.
        first = static_cast<long>(std::ceil(from - 0.5)) - beyond;
        last = static_cast<long>(std::ceil(to - 0.5)) - 1 + beyond;
    } else {
        // Running backwards the start is still included and the end left out, so the rounding is
        // mirrored.
        first = static_cast<long>(std::floor(to - 0.5)) + 1 - beyond;
        last = static_cast<long>(std::floor(from - 0.5)) + beyond;
    }
    const long limit = alongX ? width_ : height_;
    // Bounds the loop by the frame, however long the segment; Plot drops the one pixel allowed on
    // either side.
    first = std::max(first, -1L);
    last = std::min(last, limit);
    for (long i = first; i <= last; ++i) {
        const double t = (static_cast<double>(i) + 0.5 - from) / along;
        const double across = across0 + (static_cast<double>(i) + 0.5 - from) * acrossStep;
        // Pixels beyond the ends have t outside 0 to 1 and take the depth of the nearer end.
        const double depth = std::clamp(z0 + std::clamp(t, 0.0, 1.0) * (z1 - z0), 0.0, 1.0);
        // For a height of 5.7, width 1 fills row 5, width 2 rows 5 and 6, width 3 rows 4 to 6.
        const long firstAcross = static_cast<long>(std::floor(across - (width - 1) / 2.0));
        for (long j = firstAcross; j < firstAcross + width; ++j) {
            const int x = static_cast<int>(alongX ? i : j);
            const int y = static_cast<int>(alongX ? j : i);
            if (dotted && !DotDrawn(x + 0.5, y + 0.5, startX, startY, dx, dy)) continue;
            Plot(x, y, depth, color);
        }
    }
}

void SoftwareFrame::Plot(int x, int y, double depth, uint32_t color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Window y counts up while the rows are stored from the top, so y 0 lands in the last row.
    const size_t index =
        static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    const auto z = static_cast<float>(depth);
    // Equal depth passes, so of two lines at the same depth the later one shows.
    if (depthTest_ && z > depth_[index]) return;
    if (depthWrites_) depth_[index] = z;
    uint8_t* pixel = &pixels_[index * 4];
    pixel[0] = static_cast<uint8_t>(color);
    pixel[1] = static_cast<uint8_t>(color >> 8);
    pixel[2] = static_cast<uint8_t>(color >> 16);
    pixel[3] = 0xFF;
}

}  // namespace virelap::gl
