#include "viewer/gl/pin_cross.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "viewer/gl/line_drawing.h"

namespace virelap::gl {

namespace {
constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Mat4 kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}  // namespace

PinCross::PinCross(const GlApi& gl) : gl_(gl) {
    gl_.glGenBuffers(1, &buffer_);
}

PinCross::~PinCross() {
    gl_.glDeleteBuffers(1, &buffer_);
}

void PinCross::Draw(const SolidProgram& solid, const Scene& scene, const ViewBasis& basis,
                    ViewportSize view, int framebufferWidth, int framebufferHeight) {
    if (!scene.PinMark) return;
    const TCoordinates& mark = *scene.PinMark;
    const auto at = ViewProjector(scene.camera, basis, view).Pixel(mark.X, mark.Y, mark.Z);
    if (!at || !std::isfinite(at->x) || !std::isfinite(at->y)) return;
    const double scale = static_cast<double>(framebufferWidth) / std::max(view.Width, 1);
    // On the middle of the framebuffer pixel that holds the node, so each arm
    // covers one row or column of pixels.
    const double x = std::floor(at->x * scale) + 0.5;
    const double y = std::floor(at->y * scale) + 0.5;
    const double arm = kArmPixels * scale;
    auto ndc = [&](double px, double py) {
        return std::array<float, 2>{static_cast<float>(2.0 * px / framebufferWidth - 1.0),
                                    static_cast<float>(1.0 - 2.0 * py / framebufferHeight)};
    };
    // One strip: across, back to the middle, then up and down. Depth -1 lies
    // on the near plane, before every line.
    const std::array<std::array<float, 2>, 5> points = {ndc(x - arm, y), ndc(x + arm, y), ndc(x, y),
                                                        ndc(x, y - arm), ndc(x, y + arm)};
    std::array<float, 15> vertices{};
    for (size_t i = 0; i < points.size(); ++i) {
        vertices[3 * i] = points[i][0];
        vertices[3 * i + 1] = points[i][1];
        vertices[3 * i + 2] = -1.0f;
    }
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl_.glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices.data(), GL_DYNAMIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl_.glUseProgram(solid.Id);
    gl_.glUniformMatrix4fv(solid.Mvp, 1, GL_FALSE, kIdentity.data());
    DrawSolidStrip(gl_, solid, buffer_, static_cast<GLsizei>(points.size()), kWhite);
}

}  // namespace virelap::gl
