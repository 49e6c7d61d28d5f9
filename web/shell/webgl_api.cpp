/*
 * Fills the renderer's function table with the global OpenGL ES functions; the two tables differ
 * in description and shader dialect.
 */
#include "web/shell/webgl_api.h"

namespace virelap::web {

namespace {

gl::GlApi WebGlApi(const char* description, gl::GlslDialect dialect) {
    gl::GlApi api;
    api.Description = description;
    api.Dialect = dialect;
    api.FixedPipeline = false;
// Expanded per listed entry point: the field takes the global function of its own name.
#define VIRELAP_GL_TAKE(result, name, parameters) api.name = &::name;
    VIRELAP_GL_ENTRY_POINTS(VIRELAP_GL_TAKE)
#undef VIRELAP_GL_TAKE
    return api;
}

}  // namespace

gl::GlApi WebGl2Api() {
    return WebGlApi("WebGL 2", gl::GlslDialect::Glsl300Es);
}

gl::GlApi WebGl1Api() {
    return WebGlApi("WebGL 1", gl::GlslDialect::Glsl100Es);
}

}  // namespace virelap::web
