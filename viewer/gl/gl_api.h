// The OpenGL entry points the renderer calls, as a table that the shell fills
// for its context: the desktop window from Qt's context (OpenGL 3.3 core or
// 2.1), the browser page from WebGL 2 (OpenGL ES 3.0) or WebGL 1 (OpenGL ES
// 2.0). The renderer itself
// knows no window system and no GL loader.
#pragma once

#include <string>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace virelap::gl {

// The GLSL the context compiles: 1.20 (OpenGL 2.1), 3.30 core (OpenGL 3.3 and
// later), ES 3.00 (WebGL 2, OpenGL ES 3.0) or ES 1.00 (WebGL 1, OpenGL ES 2.0).
enum class GlslDialect { Glsl120, Glsl330Core, Glsl300Es, Glsl100Es };

// OpenGL ES's dialects: no switches for line smoothing and multisampling.
constexpr bool IsEs(GlslDialect dialect) {
    return dialect == GlslDialect::Glsl300Es || dialect == GlslDialect::Glsl100Es;
}
// The dialects whose contexts draw nothing without a vertex array object;
// 1.20 and ES 1.00 do without one (ES 2.0 has none).
constexpr bool NeedsVertexArray(GlslDialect dialect) {
    return dialect == GlslDialect::Glsl330Core || dialect == GlslDialect::Glsl300Es;
}

// Every entry point the renderer calls, once: its result, name and
// parameters. The table below, its check and the shells' ways of filling it
// are all made from this list.
#define VIRELAP_GL_ENTRY_POINTS(X)                                                               \
    X(void, glAttachShader, (GLuint program, GLuint shader))                                     \
    X(void, glBindAttribLocation, (GLuint program, GLuint index, const GLchar* name))            \
    X(void, glBindBuffer, (GLenum target, GLuint buffer))                                        \
    X(void, glBindVertexArray, (GLuint array))                                                   \
    X(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage))      \
    X(void, glClear, (GLbitfield mask))                                                          \
    X(void, glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a))                          \
    X(void, glClearDepthf, (GLfloat depth))                                                      \
    X(void, glColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a))                   \
    X(void, glCompileShader, (GLuint shader))                                                    \
    X(GLuint, glCreateProgram, ())                                                               \
    X(GLuint, glCreateShader, (GLenum type))                                                     \
    X(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers))                                 \
    X(void, glDeleteProgram, (GLuint program))                                                   \
    X(void, glDeleteShader, (GLuint shader))                                                     \
    X(void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays))                             \
    X(void, glDepthFunc, (GLenum func))                                                          \
    X(void, glDepthMask, (GLboolean flag))                                                       \
    X(void, glDisable, (GLenum cap))                                                             \
    X(void, glDisableVertexAttribArray, (GLuint index))                                          \
    X(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count))                             \
    X(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices))      \
    X(void, glEnable, (GLenum cap))                                                              \
    X(void, glEnableVertexAttribArray, (GLuint index))                                           \
    X(void, glGenBuffers, (GLsizei n, GLuint * buffers))                                         \
    X(void, glGenVertexArrays, (GLsizei n, GLuint * arrays))                                     \
    X(void, glGetProgramInfoLog, (GLuint program, GLsizei size, GLsizei * length, GLchar * log)) \
    X(void, glGetProgramiv, (GLuint program, GLenum name, GLint * value))                        \
    X(void, glGetShaderInfoLog, (GLuint shader, GLsizei size, GLsizei * length, GLchar * log))   \
    X(void, glGetShaderiv, (GLuint shader, GLenum name, GLint * value))                          \
    X(GLint, glGetUniformLocation, (GLuint program, const GLchar* name))                         \
    X(void, glLineWidth, (GLfloat width))                                                        \
    X(void, glLinkProgram, (GLuint program))                                                     \
    X(void, glShaderSource,                                                                      \
      (GLuint shader, GLsizei count, const GLchar* const* text, const GLint* length))            \
    X(void, glUniform1f, (GLint location, GLfloat x))                                            \
    X(void, glUniform2f, (GLint location, GLfloat x, GLfloat y))                                 \
    X(void, glUniform4f, (GLint location, GLfloat x, GLfloat y, GLfloat z, GLfloat w))           \
    X(void, glUniformMatrix4fv,                                                                  \
      (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value))                \
    X(void, glUseProgram, (GLuint program))                                                      \
    X(void, glVertexAttribPointer,                                                               \
      (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,              \
       const void* pointer))                                                                     \
    X(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height))

struct GlApi {
    // What the context is, for messages: "OpenGL core 4.5", "WebGL 2", ...
    std::string Description;
    GlslDialect Dialect = GlslDialect::Glsl330Core;
    // Whether fixed-pipeline settings such as line stipple exist, to be
    // turned off.
    bool FixedPipeline = false;

#define VIRELAP_GL_FIELD(result, name, parameters) result(*name) parameters = nullptr;
    VIRELAP_GL_ENTRY_POINTS(VIRELAP_GL_FIELD)
#undef VIRELAP_GL_FIELD
};

// The names of the entry points that are still empty; the renderer needs
// every one but the vertex-array ones, which GLSL 1.20 and ES 1.00 do without.
std::string MissingEntryPoints(const GlApi& gl);

}  // namespace virelap::gl
