// Draws one frame of the scene with OpenGL: black background, depth test, the
// camera's perspective, the track group's axes, the previous version's lines,
// the track lines with their moved parts highlighted, the three axis lines,
// the track check's marks at the joins, and over them the measure, the
// readout's pin mark and the scale bar (viewer/gl/view_overlay.h), through
// three small GLSL programs (viewer/gl/line_shaders.h). The lines are drawn 1
// pixel wide as GL line strips, or 2 or 3 pixels wide as strips of triangles,
// which the core profile draws as well.
//
// Runs on: desktop OpenGL 3.3 and later, core profile or not (GLSL 3.30 core,
// through one vertex array object), on OpenGL 2.1 to 3.2 without the core
// profile (GLSL 1.20, no vertex array object), and on WebGL 2 / OpenGL ES 3.0
// (GLSL ES 3.00, one vertex array object), and on WebGL 1 / OpenGL ES 2.0
// (GLSL ES 1.00, no vertex array object). It calls OpenGL only through the
// entry points the shell hands it (viewer/gl/gl_api.h) and knows no window
// system. Not on OpenGL 2.0 and older: the shell does not offer those, and
// Create says what is missing when entry points are.
//
// GL state it sets at the start of every frame, whatever the context held:
//   viewport (0, 0, framebuffer size); clear colour black, clear depth 1;
//   colour and depth writes on; depth test on with GL_LEQUAL; blending, face
//   culling, scissor and stencil tests off; line width 1; line smoothing off
//   and multisampling on (but on ES, which has neither switch); and, where the
//   context keeps the fixed pipeline, line stipple off.
// What it leaves bound after a frame: no program, no array buffer, no vertex
// array object, the generic attribute arrays 0 to 3 disabled; the settings
// above stay as set. It draws into the framebuffer that is bound (the view's,
// as the shell binds it) and never changes that binding, textures, the depth
// range, polygon modes or pixel storage.
#pragma once

#include <memory>
#include <string>

#include "viewer/gl/gl_api.h"
#include "viewer/gl/join_mark_buffers.h"
#include "viewer/gl/line_buffers.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/gl/view_overlay.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap::gl {

class SceneRenderer {
  public:
    // For the context that is current, through its entry points (which must
    // outlive the renderer); nothing, and in failure what was obtained and why
    // it cannot draw, when it offers too little.
    static std::unique_ptr<SceneRenderer> Create(const GlApi& gl, std::string& failure);
    ~SceneRenderer();  // the context must be current

    // view: the size the projection is made for; framebufferWidth/Height: the
    // pixels drawn (larger on a high-density screen).
    void Draw(const Scene& scene, ViewportSize view, int framebufferWidth, int framebufferHeight,
              ViewOrientation& orientation);

    // View > Line Width: the track lines' and the axis lines' width in
    // framebuffer pixels, 1 to kWidestLine; 1 at first.
    static constexpr int kWidestLine = 3;
    void SetLineWidth(int pixels);
    int LineWidth() const { return lineWidth_; }

  private:
    SceneRenderer(const GlApi& gl, std::unique_ptr<LineShaders> shaders);
    void SetFrameState(int framebufferWidth, int framebufferHeight);

    const GlApi& gl_;
    std::unique_ptr<LineShaders> shaders_;
    GLuint vertexArray_ = 0;  // made where NeedsVertexArray only
    LineBuffers lines_;
    JoinMarkBuffers joinMarks_;
    ViewOverlay overlay_;
    int lineWidth_ = 1;
    GLuint axesBuffer_ = 0;  // the unit axes figure at the origin
    GLsizei axesVertexCount_ = 0;
};

}  // namespace virelap::gl
