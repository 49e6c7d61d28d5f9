// The figures the view draws over every line that keep their size in pixels:
// the cross on the measure's first node while the second is still to be
// chosen, the small white cross on the readout's pinned node, and the scale
// bar in the lower right corner, and the ring on the place last framed; in framebuffer pixels, for
// every painter.
#pragma once

#include <vector>

#include "model/color.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap::gl {

struct OverlayFigure {
    Rgba Color;
    bool Strip = false;              // a line strip; else pairs of points, one line each
    std::vector<PixelPoint> Points;  // framebuffer pixels, x right and y down
};

// A cross's arms reach this many view pixels either way from its node's pixel.
inline constexpr int kCrossArmPixels = 5;
// The ring about the place last framed: its radius in view pixels.
inline constexpr int kFrameRingPixels = 12;

std::vector<OverlayFigure> PixelFigures(const Scene& scene, const ViewBasis& basis,
                                        ViewportSize view, int framebufferWidth);

}  // namespace virelap::gl
