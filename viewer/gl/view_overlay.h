// What the view draws over every line, last and without the depth test: the
// measure's line between its two nodes (or a cross on its first while the
// second is still to be chosen), the small white cross on the readout's
// pinned node, and the scale bar in the lower right corner. Crosses and the
// bar keep their size in pixels however far the scene lies.
#pragma once

#include <vector>

#include "viewer/gl/gl_api.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap::gl {

class ViewOverlay {
  public:
    // A cross's arms reach this many view pixels either way from its node's pixel.
    static constexpr int kArmPixels = 5;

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
    void Cross(const ViewProjector& projector, const TCoordinates& at, double scale,
               const Pixels& frame);
    void Upload(GLenum mode, const SolidProgram& solid, const Rgba& color);

    const GlApi& gl_;
    GLuint buffer_ = 0;
    std::vector<float> vertices_;
};

}  // namespace virelap::gl
