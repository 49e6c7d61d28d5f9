// The two ways a frame draws from a vertex buffer: a solid line strip in one
// colour, and dotted segments. Each uses its program, binds the buffer, points
// the attributes at it and leaves the attribute arrays disabled and no buffer
// bound again.
#pragma once

#include "model/color.h"
#include "viewer/gl/gl_api.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/projection.h"

namespace virelap::gl {

// A buffer of X, Y, Z floats, drawn as one GL_LINE_STRIP with the program's
// current uMvp: nodeCount nodes from node first on.
void DrawSolidStrip(const GlApi& gl, const SolidProgram& program, GLuint buffer, GLsizei nodeCount,
                    const Rgba& color, GLint first = 0);

// A buffer of X, Y, Z floats, two to a segment, drawn as GL_LINES with the
// program's current uMvp.
void DrawSolidSegments(const GlApi& gl, const SolidProgram& program, GLuint buffer,
                       GLsizei vertexCount, const Rgba& color);

// A buffer of DottedVertex, drawn as GL_LINES through mvp; the program's
// uViewport must hold the framebuffer's size.
void DrawDottedSegments(const GlApi& gl, const DottedProgram& program, const Mat4& mvp,
                        GLuint buffer, GLsizei vertexCount);

}  // namespace virelap::gl
