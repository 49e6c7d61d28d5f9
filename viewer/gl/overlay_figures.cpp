#include "viewer/gl/overlay_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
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
