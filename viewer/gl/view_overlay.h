// What the view draws over every line, last and without the depth test: the
// measure's line between its two nodes, and the figures of
// viewer/gl/overlay_figures.h (the crosses and the scale bar), which keep
// their size in pixels however far the scene lies.
#pragma once

#include <vector>

#include "viewer/gl/gl_api.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap::gl {

class ViewOverlay {
  public:
    explicit ViewOverlay(const GlApi& gl);
    ViewOverlay(const ViewOverlay&) = delete;
    ViewOverlay& operator=(const ViewOverlay&) = delete;
    ~ViewOverlay();  // the context must be current

    // mvp: the frame's; leaves the solid program's uMvp changed and the depth
    // test on.
    void Draw(const SolidProgram& solid, const Mat4& mvp, const Scene& scene,
              const ViewBasis& basis, ViewportSize view, int framebufferWidth,
              int framebufferHeight);

  private:
    // Framebuffer pixels to the near plane's normalised coordinates.
    struct Pixels {
        int width;
        int height;
        void Add(std::vector<float>& out, double x, double y) const;
    };
    void Upload(GLenum mode, const SolidProgram& solid, const Rgba& color);

    const GlApi& gl_;
    GLuint buffer_ = 0;
    std::vector<float> vertices_;
};

}  // namespace virelap::gl
