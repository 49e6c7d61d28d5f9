// Draws one frame of the scene with OpenGL (compatibility profile): black
// background, depth test, the camera's perspective, the track group's axes,
// the track lines and the three axis lines.
#pragma once

#include <QOpenGLFunctions_2_0>
#include <memory>

#include "viewer/gl/line_buffers.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap::gl {

class SceneRenderer {
  public:
    // Needs a current context that offers OpenGL 2.0 with the fixed pipeline;
    // nothing when it does not.
    static std::unique_ptr<SceneRenderer> Create();
    ~SceneRenderer();  // the context must be current

    // view: the size the projection is made for; framebufferWidth/Height: the
    // pixels drawn (larger on a high-density screen).
    void Draw(const Scene& scene, ViewportSize view, int framebufferWidth, int framebufferHeight,
              ViewOrientation& orientation);

  private:
    explicit SceneRenderer(QOpenGLFunctions_2_0& gl);
    void DrawGroupAxes(float length);

    QOpenGLFunctions_2_0& gl_;
    LineBuffers lines_;
    GLuint axesBuffer_ = 0;  // the unit axes figure at the origin
    GLsizei axesVertexCount_ = 0;
};

}  // namespace virelap::gl
