#include "web/shell/webgl_api.h"

namespace virelap::web {

gl::GlApi WebGl2Api() {
    gl::GlApi api;
    api.Description = "WebGL 2";
    api.Dialect = gl::GlslDialect::Glsl300Es;
    api.FixedPipeline = false;
#define VIRELAP_GL_TAKE(result, name, parameters) api.name = &::name;
    VIRELAP_GL_ENTRY_POINTS(VIRELAP_GL_TAKE)
#undef VIRELAP_GL_TAKE
    return api;
}

}  // namespace virelap::web
