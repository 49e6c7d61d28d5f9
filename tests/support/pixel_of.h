// Where a scene point shows in a view, for a camera seen afresh: its own
// orientation, or the map view where it stands on its target.
#pragma once

#include <optional>

#include "viewer/projection.h"

namespace virelap::testing {

inline std::optional<PixelPoint> PixelOf(const Camera& camera, ViewportSize size, double x,
                                         double y, double z) {
    return ViewProjector(camera, LookAtBasis(camera).value_or(ViewBasis{}), size).Pixel(x, y, z);
}

}  // namespace virelap::testing
