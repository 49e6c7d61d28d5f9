#include "viewer/gl/overlay_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "viewer/palette.h"
#include "viewer/scale_bar.h"

namespace virelap::gl {

namespace {

constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// One strip: across, back to the middle, then up and down, on the middle of
// the framebuffer pixel that holds the node, so each arm covers one row or
// column of pixels. Nothing for a node outside the view's depth.
std::optional<OverlayFigure> Cross(const ViewProjector& projector, const TCoordinates& at,
                                   double scale, const Rgba& color) {
    const auto pixel = projector.Pixel(at.X, at.Y, at.Z);
    if (!pixel || !std::isfinite(pixel->x) || !std::isfinite(pixel->y)) return std::nullopt;
    const double x = std::floor(pixel->x * scale) + 0.5;
    const double y = std::floor(pixel->y * scale) + 0.5;
    const double arm = kCrossArmPixels * scale;
    return OverlayFigure{
        color, true, {{x - arm, y}, {x + arm, y}, {x, y}, {x, y - arm}, {x, y + arm}}};
}

// A closed strip of kRingSides sides about the node's pixel, leaving the
// place itself to be seen; nothing for a node outside the view's depth.
constexpr int kRingSides = 24;
std::optional<OverlayFigure> Ring(const ViewProjector& projector, const TCoordinates& at,
                                  double scale, const Rgba& color) {
    const auto pixel = projector.Pixel(at.X, at.Y, at.Z);
    if (!pixel || !std::isfinite(pixel->x) || !std::isfinite(pixel->y)) return std::nullopt;
    const double x = pixel->x * scale;
    const double y = pixel->y * scale;
    const double radius = kFrameRingPixels * scale;
    OverlayFigure ring{color, true, {}};
    for (int i = 0; i <= kRingSides; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kRingSides;
        ring.Points.push_back({std::floor(x + radius * std::cos(angle)) + 0.5,
                               std::floor(y + radius * std::sin(angle)) + 0.5});
    }
    return ring;
}

// A letter's strokes in a box one unit wide and high, y down: pairs of points.
using Strokes = std::vector<std::array<double, 2>>;
const Strokes kLetterX = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
const Strokes kLetterY = {{0, 0}, {0.5, 0.5}, {1, 0}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 1}};
const Strokes kLetterZ = {{0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 1}};
// The letters' box in view pixels, and how far from the axis line's end it
// stands, to the right and above.
constexpr double kLetterWidth = 7.0;
constexpr double kLetterHeight = 10.0;
constexpr double kLetterGap = 4.0;

// The letter beside the end of an axis line, in the line's colour; nothing
// for an end outside the view's depth.
std::optional<OverlayFigure> AxisLabel(const ViewProjector& projector, const Line& axis,
                                       const Strokes& letter, double scale) {
    if (axis.Nodes().empty()) return std::nullopt;
    const TLineNode& end = axis.Nodes().back();
    const auto pixel = projector.Pixel(end.X, end.Y, end.Z);
    if (!pixel || !std::isfinite(pixel->x) || !std::isfinite(pixel->y)) return std::nullopt;
    const double left = std::floor((pixel->x + kLetterGap) * scale) + 0.5;
    const double top = std::floor((pixel->y - kLetterGap - kLetterHeight) * scale) + 0.5;
    OverlayFigure figure{axis.LineColor, false, {}};
    for (const auto& [x, y] : letter) {
        figure.Points.push_back({left + std::round(x * kLetterWidth * scale),
                                 top + std::round(y * kLetterHeight * scale)});
    }
    return figure;
}

}  // namespace

std::vector<OverlayFigure> PixelFigures(const Scene& scene, const ViewBasis& basis,
                                        ViewportSize view, int framebufferWidth) {
    const double scale = static_cast<double>(framebufferWidth) / std::max(view.Width, 1);
    const ViewProjector projector(scene.camera, basis, view);
    std::vector<OverlayFigure> figures;
    if (scene.Measure && !scene.Measure->To) {
        if (auto cross = Cross(projector, scene.Measure->From, scale, MeasureColor))
            figures.push_back(std::move(*cross));
    }
    if (scene.PinMark) {
        if (auto cross = Cross(projector, *scene.PinMark, scale, kWhite))
            figures.push_back(std::move(*cross));
    }
    if (scene.FrameMark) {
        if (auto ring = Ring(projector, *scene.FrameMark, scale, FrameMarkColor))
            figures.push_back(std::move(*ring));
    }
    if (scene.Shown.Shows(ShowGroup::AxisLabels)) {
        const std::array<std::pair<const Line*, const Strokes*>, 3> labels = {
            {{&scene.PositiveX, &kLetterX},
             {&scene.PositiveY, &kLetterY},
             {&scene.PositiveZ, &kLetterZ}}};
        for (const auto& [axis, letter] : labels) {
            if (auto label = AxisLabel(projector, *axis, *letter, scale))
                figures.push_back(std::move(*label));
        }
    }
    if (const std::optional<ScaleBar> bar = ScaleBarOf(scene.camera, basis, view)) {
        // The bar along a row of pixels, a tick up from each end.
        const double right = std::floor((view.Width - kScaleBarMargin) * scale) + 0.5;
        const double left = right - std::round(bar->Pixels * scale);
        const double y = std::floor((view.Height - kScaleBarMargin) * scale) + 0.5;
        const double top = y - std::round(kScaleBarTick * scale);
        figures.push_back(
            {ScaleBarColor,
             false,
             {{left, y}, {right, y}, {left, y}, {left, top}, {right, y}, {right, top}}});
    }
    return figures;
}

}  // namespace virelap::gl
