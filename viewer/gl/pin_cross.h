// The small white cross that marks the pinned node of the readout: drawn last
// and on the near plane, so it shows over every line, and the same size in
// pixels however far the node lies.
#pragma once

#include "viewer/gl/gl_api.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap::gl {

class PinCross {
  public:
    // Arms reach this many view pixels either way from the node's pixel.
    static constexpr int kArmPixels = 5;

    explicit PinCross(const GlApi& gl);
    PinCross(const PinCross&) = delete;
    PinCross& operator=(const PinCross&) = delete;
    ~PinCross();  // the context must be current

    // The cross at scene.PinMark, when the view shows that point; leaves the
    // solid program's uMvp changed.
    void Draw(const SolidProgram& solid, const Scene& scene, const ViewBasis& basis,
              ViewportSize view, int framebufferWidth, int framebufferHeight);

  private:
    const GlApi& gl_;
    GLuint buffer_ = 0;
};

}  // namespace virelap::gl
