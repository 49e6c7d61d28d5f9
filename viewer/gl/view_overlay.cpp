#include "viewer/gl/view_overlay.h"

#include <algorithm>
#include <cmath>

#include "viewer/gl/line_drawing.h"
#include "viewer/palette.h"
#include "viewer/scale_bar.h"

namespace virelap::gl {

namespace {
constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Mat4 kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}  // namespace

// Depth -1 lies on the near plane, before every line.
void ViewOverlay::Pixels::Add(std::vector<float>& out, double x, double y) const {
    out.insert(out.end(), {static_cast<float>(2.0 * x / width - 1.0),
                           static_cast<float>(1.0 - 2.0 * y / height), -1.0f});
}

ViewOverlay::ViewOverlay(const GlApi& gl) : gl_(gl) {
    gl_.glGenBuffers(1, &buffer_);
}

ViewOverlay::~ViewOverlay() {
    gl_.glDeleteBuffers(1, &buffer_);
}

void ViewOverlay::Upload(GLenum mode, const SolidProgram& solid, const Rgba& color) {
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_DYNAMIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    const auto count = static_cast<GLsizei>(vertices_.size() / 3);
    if (mode == GL_LINE_STRIP) {
        DrawSolidStrip(gl_, solid, buffer_, count, color);
    } else {
        DrawSolidSegments(gl_, solid, buffer_, count, color);
    }
}

// One strip: across, back to the middle, then up and down, on the middle of
// the framebuffer pixel that holds the node, so each arm covers one row or
// column of pixels.
void ViewOverlay::Cross(const ViewProjector& projector, const TCoordinates& at, double scale,
                        const Pixels& frame) {
    vertices_.clear();
    const auto pixel = projector.Pixel(at.X, at.Y, at.Z);
    if (!pixel || !std::isfinite(pixel->x) || !std::isfinite(pixel->y)) return;
    const double x = std::floor(pixel->x * scale) + 0.5;
    const double y = std::floor(pixel->y * scale) + 0.5;
    const double arm = kArmPixels * scale;
    frame.Add(vertices_, x - arm, y);
    frame.Add(vertices_, x + arm, y);
    frame.Add(vertices_, x, y);
    frame.Add(vertices_, x, y - arm);
    frame.Add(vertices_, x, y + arm);
}

void ViewOverlay::Draw(const SolidProgram& solid, const Mat4& mvp, const Scene& scene,
                       const ViewBasis& basis, ViewportSize view, int framebufferWidth,
                       int framebufferHeight) {
    const double scale = static_cast<double>(framebufferWidth) / std::max(view.Width, 1);
    const Pixels frame{framebufferWidth, framebufferHeight};
    const ViewProjector projector(scene.camera, basis, view);
    gl_.glUseProgram(solid.Id);
    gl_.glDisable(GL_DEPTH_TEST);

    if (scene.Measure && scene.Measure->To) {
        gl_.glUniformMatrix4fv(solid.Mvp, 1, GL_FALSE, mvp.data());
        const TCoordinates& a = scene.Measure->From;
        const TCoordinates& b = *scene.Measure->To;
        vertices_ = {a.X, a.Y, a.Z, b.X, b.Y, b.Z};
        Upload(GL_LINES, solid, MeasureColor);
    }
    gl_.glUniformMatrix4fv(solid.Mvp, 1, GL_FALSE, kIdentity.data());
    if (scene.Measure && !scene.Measure->To) {
        Cross(projector, scene.Measure->From, scale, frame);
        if (!vertices_.empty()) Upload(GL_LINE_STRIP, solid, MeasureColor);
    }
    if (scene.PinMark) {
        Cross(projector, *scene.PinMark, scale, frame);
        if (!vertices_.empty()) Upload(GL_LINE_STRIP, solid, kWhite);
    }
    if (const std::optional<ScaleBar> bar = ScaleBarOf(scene.camera, basis, view)) {
        // The bar along a row of pixels, a tick up from each end.
        const double right = std::floor((view.Width - kScaleBarMargin) * scale) + 0.5;
        const double left = right - std::round(bar->Pixels * scale);
        const double y = std::floor((view.Height - kScaleBarMargin) * scale) + 0.5;
        const double top = y - std::round(kScaleBarTick * scale);
        vertices_.clear();
        for (const auto& [x0, y0, x1, y1] :
             {std::array<double, 4>{left, y, right, y}, std::array<double, 4>{left, y, left, top},
              std::array<double, 4>{right, y, right, top}}) {
            frame.Add(vertices_, x0, y0);
            frame.Add(vertices_, x1, y1);
        }
        Upload(GL_LINES, solid, ScaleBarColor);
    }
    gl_.glEnable(GL_DEPTH_TEST);
}

}  // namespace virelap::gl
