/*
 * Issues the draw calls for solid strips, solid segments and dotted segments from buffers that the
 * callers filled. Each call selects its program, sets uniforms, describes the vertex layout and
 * draws, then disables its attributes and unbinds the buffer. The program stays in use afterwards.
 * Nothing here binds a vertex array, so dialects that need one must have it bound already.
 */
#include "viewer/gl/line_drawing.h"

#include <cstddef>

#include "viewer/gl/axes_figure.h"

namespace virelap::gl {

namespace {
// While a buffer is bound to GL_ARRAY_BUFFER, glVertexAttribPointer reads its pointer argument as
// a byte offset into that buffer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DrawSolid(const GlApi& gl, const SolidProgram& program, GLenum mode, GLuint buffer,
               GLint first, GLsizei vertexCount, const Rgba& color) {
    // Sets the colour but not the matrix: the solid program's uMvp must already be set for the
    // frame.
    gl.glUseProgram(program.Id);
    gl.glUniform4f(program.Color, color.R, color.G, color.B, color.A);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl.glEnableVertexAttribArray(kSolidPosition);
    // Three packed floats per vertex, as LoadStrip and AddBar write them. The buffer must be bound
    // first, because this call records the current binding.
    gl.glVertexAttribPointer(kSolidPosition, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), Offset(0));
    gl.glDrawArrays(mode, first, vertexCount);
    gl.glDisableVertexAttribArray(kSolidPosition);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace

void DrawSolidStrip(const GlApi& gl, const SolidProgram& program, GLuint buffer, GLsizei nodeCount,
                    const Rgba& color, GLint first) {
    DrawSolid(gl, program, GL_LINE_STRIP, buffer, first, nodeCount, color);
}

void DrawSolidSegments(const GlApi& gl, const SolidProgram& program, GLuint buffer,
                       GLsizei vertexCount, const Rgba& color) {
    DrawSolid(gl, program, GL_LINES, buffer, 0, vertexCount, color);
}

void DrawDottedSegments(const GlApi& gl, const DottedProgram& program, const Mat4& mvp,
                        GLuint buffer, GLsizei vertexCount) {
    gl.glUseProgram(program.Id);
    // GL_FALSE takes the matrix as column-major; OpenGL ES 2.0 accepts no other value.
    gl.glUniformMatrix4fv(program.Mvp, 1, GL_FALSE, mvp.data());
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    struct Attribute {
        GLuint location;
        GLint size;
        size_t offset;
    };
    const Attribute attributes[] = {
        {kDottedStart, 3, offsetof(DottedVertex, Start)},
        {kDottedEnd, 3, offsetof(DottedVertex, End)},
        {kDottedColor, 3, offsetof(DottedVertex, Color)},
        {kDottedAtEnd, 1, offsetof(DottedVertex, AtEnd)},
    };
    for (const Attribute& a : attributes) {
        gl.glEnableVertexAttribArray(a.location);
        gl.glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(DottedVertex),
                                 Offset(a.offset));
    }
    gl.glDrawArrays(GL_LINES, 0, vertexCount);
    for (const Attribute& a : attributes) gl.glDisableVertexAttribArray(a.location);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace virelap::gl
