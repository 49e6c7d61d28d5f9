// The renderer's entry points on the page's WebGL context: Emscripten's
// OpenGL ES functions, which call the canvas's context that is current.
#pragma once

#include "viewer/gl/gl_api.h"

namespace virelap::web {

// GLSL ES 3.00, with a vertex array object.
gl::GlApi WebGl2Api();
// GLSL ES 1.00, without one.
gl::GlApi WebGl1Api();

}  // namespace virelap::web
