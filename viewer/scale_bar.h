// The scale bar in the view's lower right corner (the left edge of the
// window's view lies partly outside the window): a round length (1, 2 or 5
// times a power of ten metres) and how many pixels it spans at the depth of
// the target, kept between 80 and 200 pixels. The renderer draws the bar,
// the shell its label.
#pragma once

#include <optional>
#include <string>

#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap {

struct ScaleBar {
    double Metres = 0.0;
    double Pixels = 0.0;  // view pixels
    std::string Label;    // "200 m", "2 km", "0.5 m"
};

inline constexpr double kScaleBarShortest = 80.0;
inline constexpr double kScaleBarLongest = 200.0;
// Where the bar lies: its right end this many view pixels from the view's
// right edge and from its bottom edge; its label above it, ending where the
// bar ends; its ends marked by ticks this tall.
inline constexpr double kScaleBarMargin = 12.0;
inline constexpr double kScaleBarTick = 5.0;

// Nothing while the camera stands on its target (or a figure is not finite).
std::optional<ScaleBar> ScaleBarOf(const Camera& camera, const ViewBasis& basis, ViewportSize size);

}  // namespace virelap
