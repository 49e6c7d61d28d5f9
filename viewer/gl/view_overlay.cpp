/*
 * Fills one scratch vector and one GL buffer anew for each figure and draws it at once, before the
 * next overwrites both. The measure goes through the scene's matrix, and the pixel figures,
 * already normalised on the CPU, through the identity, so the uniform is switched between them.
 */
#include "viewer/gl/view_overlay.h"

#include "viewer/gl/line_drawing.h"
#include "viewer/gl/overlay_figures.h"
#include "viewer/palette.h"

namespace virelap::gl {

namespace {
constexpr Mat4 kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}  // namespace

// Depth -1 lies on the near plane, before every line.
void ViewOverlay::Pixels::Add(std::vector<float>& out, double x, double y) const {
    // On a frame 800 wide, x 0, 400 and 800 become -1, 0 and 1; y is flipped, as pixels count from
    // the top.
    out.insert(out.end(), {static_cast<float>(2.0 * x / width - 1.0),
                           static_cast<float>(1.0 - 2.0 * y / height), -1.0f});
}

// The context must be current here too, as the buffer is made at once.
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
    // Three floats to a vertex, so vertices_ must hold whole points.
    const auto count = static_cast<GLsizei>(vertices_.size() / 3);
    if (mode == GL_LINE_STRIP) {
        DrawSolidStrip(gl_, solid, buffer_, count, color);
    } else {
        DrawSolidSegments(gl_, solid, buffer_, count, color);
    }
}

void ViewOverlay::Draw(const SolidProgram& solid, const Mat4& mvp, const Scene& scene,
                       const ViewBasis& basis, ViewportSize view, int framebufferWidth,
                       int framebufferHeight) {
    gl_.glUseProgram(solid.Id);
    gl_.glDisable(GL_DEPTH_TEST);
    // A measure with only its first node set draws nothing.
    if (scene.Measure && scene.Measure->To) {
        gl_.glUniformMatrix4fv(solid.Mvp, 1, GL_FALSE, mvp.data());
        const TCoordinates& a = scene.Measure->From;
        const TCoordinates& b = *scene.Measure->To;
        vertices_ = {a.X, a.Y, a.Z, b.X, b.Y, b.Z};
        Upload(GL_LINES, solid, MeasureColor);
    }
    gl_.glUniformMatrix4fv(solid.Mvp, 1, GL_FALSE, kIdentity.data());
    const Pixels frame{framebufferWidth, framebufferHeight};
    for (const OverlayFigure& figure : PixelFigures(scene, basis, view, framebufferWidth)) {
        vertices_.clear();
        for (const PixelPoint& point : figure.Points) frame.Add(vertices_, point.x, point.y);
        Upload(figure.Strip ? GL_LINE_STRIP : GL_LINES, solid, figure.Color);
    }
    // Draw's callers rely on finding the depth test on again.
    gl_.glEnable(GL_DEPTH_TEST);
}

}  // namespace virelap::gl
