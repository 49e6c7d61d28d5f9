#include "viewer/gl/axes_figure.h"

#include <array>

namespace virelap::gl {

void AppendAxesFigure(std::vector<ColoredVertex>& out, float x, float y, float z, float L) {
    const std::array<std::array<float, 3>, 3> axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (const auto& a : axes) {
        for (float sign : {1.0f, -1.0f}) {
            const float intensity = sign > 0 ? 1.0f : 0.5f;
            const float r = a[0] * intensity;
            const float g = a[1] * intensity;
            const float b = a[2] * intensity;
            out.push_back({x, y, z, r, g, b});
            out.push_back({x + sign * L * a[0], y + sign * L * a[1], z + sign * L * a[2], r, g, b});
        }
    }
}

}  // namespace virelap::gl
