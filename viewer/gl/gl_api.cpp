/*
 * Joins the names of the table's empty entry points with commas; an empty result means nothing
 * needed is missing.
 */
#include "viewer/gl/gl_api.h"

#include <string_view>

namespace virelap::gl {

std::string MissingEntryPoints(const GlApi& gl) {
    const bool arrays = NeedsVertexArray(gl.Dialect);
    std::string missing;
    auto check = [&](std::string_view name, bool present) {
        // glEnableVertexAttribArray does not contain "VertexArray", so it stays required in every
        // dialect.
        if (present || (!arrays && name.find("VertexArray") != std::string_view::npos)) return;
        if (!missing.empty()) missing += ", ";
        missing += name;
    };
#define VIRELAP_GL_CHECK(result, name, parameters) check(#name, gl.name != nullptr);
    VIRELAP_GL_ENTRY_POINTS(VIRELAP_GL_CHECK)
#undef VIRELAP_GL_CHECK
    return missing;
}

}  // namespace virelap::gl
