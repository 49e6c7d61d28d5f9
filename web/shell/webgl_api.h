// The renderer's entry points on the page's WebGL 2 context: Emscripten's
// OpenGL ES 3.0 functions, which call the canvas's context that is current.
#pragma once

#include "viewer/gl/gl_api.h"

namespace virelap::web {

gl::GlApi WebGl2Api();

}  // namespace virelap::web
