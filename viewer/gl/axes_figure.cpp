/*
 * Builds the axes figure as line vertices, each segment giving two that both carry the whole
 * segment and differ only in AtEnd.
 */
#include "viewer/gl/axes_figure.h"

#include <array>

namespace virelap::gl {

void AppendAxesFigure(std::vector<DottedVertex>& out, float x, float y, float z, float L) {
    const std::array<std::array<float, 3>, 3> axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (const auto& a : axes) {
        for (float sign : {1.0f, -1.0f}) {
            const float intensity = sign > 0 ? 1.0f : 0.5f;
            // At the origin with L = 0.5, the negative Y half ends at (0, -0.5, 0) in colour (0,
            // 0.5, 0).
            const DottedVertex start{
                {x, y, z},
                {x + sign * L * a[0], y + sign * L * a[1], z + sign * L * a[2]},
                {a[0] * intensity, a[1] * intensity, a[2] * intensity},
                0.0f};
            DottedVertex end = start;
            end.AtEnd = 1.0f;
            out.push_back(start);
            out.push_back(end);
        }
    }
}

}  // namespace virelap::gl
