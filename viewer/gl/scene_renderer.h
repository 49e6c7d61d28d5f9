// Draws one frame of the scene with OpenGL: black background, depth test, the
// camera's perspective, the track group's axes, the previous version's lines,
// the track lines with their moved parts highlighted, the three axis lines, the track check's marks
// at the joins and the readout's pin mark, through two small GLSL programs
// (viewer/gl/line_shaders.h).
//
// Runs on: desktop OpenGL 3.3 and later, core profile or not (GLSL 3.30 core,
// through one vertex array object), and on OpenGL 2.1 to 3.2 without the core
// profile (GLSL 1.20, no vertex array object). Not on OpenGL ES nor on OpenGL
// 2.0 and older: Create gives nothing there and says what it found.
//
// GL state it sets at the start of every frame, whatever the context held:
//   viewport (0, 0, framebuffer size); clear colour black, clear depth 1;
//   colour and depth writes on; depth test on with GL_LEQUAL; blending, face
//   culling, scissor and stencil tests off; line width 1, line smoothing off;
//   and, where the context keeps the fixed pipeline, line stipple off.
// What it leaves bound after a frame: no program, no array buffer, no vertex
// array object, the generic attribute arrays 0 to 3 disabled; the settings
// above stay as set. It draws into the framebuffer that is bound (the view's,
// as QOpenGLWidget binds it) and never changes that binding, textures, the
// depth range, polygon modes or pixel storage.
#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>
#include <QString>
#include <memory>

#include "viewer/gl/join_mark_buffers.h"
#include "viewer/gl/line_buffers.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/gl/pin_cross.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap::gl {

class SceneRenderer {
  public:
    // For the context that is current; nothing, and in failure what was
    // obtained and why it cannot draw, when it offers too little.
    static std::unique_ptr<SceneRenderer> Create(QString& failure);
    ~SceneRenderer();  // the context must be current

    // view: the size the projection is made for; framebufferWidth/Height: the
    // pixels drawn (larger on a high-density screen).
    void Draw(const Scene& scene, ViewportSize view, int framebufferWidth, int framebufferHeight,
              ViewOrientation& orientation);

  private:
    SceneRenderer(QOpenGLFunctions& gl, GlslDialect dialect, std::unique_ptr<LineShaders> shaders,
                  bool fixedPipeline);
    void SetFrameState(int framebufferWidth, int framebufferHeight);

    QOpenGLFunctions& gl_;
    std::unique_ptr<LineShaders> shaders_;
    bool fixedPipeline_;  // whether fixed-pipeline settings such as line stipple exist
    QOpenGLVertexArrayObject vertexArray_;  // created only for GLSL 3.30
    LineBuffers lines_;
    JoinMarkBuffers joinMarks_;
    PinCross pinCross_;
    GLuint axesBuffer_ = 0;  // the unit axes figure at the origin
    GLsizei axesVertexCount_ = 0;
};

}  // namespace virelap::gl
