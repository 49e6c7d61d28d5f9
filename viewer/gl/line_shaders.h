// The GLSL programs the scene is drawn with: solid lines in one colour; the
// dotted figures, coloured per vertex, 2 pixels drawn and 2 skipped; and wide
// lines, each segment a strip of two triangles the vertex shader spreads to
// the width in pixels. One source each, compiled as GLSL 1.20 (OpenGL 2.1),
// 3.30 core, ES 3.00 or ES 1.00.
#pragma once

#include <memory>
#include <string>

#include "viewer/gl/gl_api.h"

namespace virelap::gl {

// Attribute locations, bound before linking.
inline constexpr GLuint kSolidPosition = 0;
inline constexpr GLuint kDottedStart = 0;
inline constexpr GLuint kDottedEnd = 1;
inline constexpr GLuint kDottedColor = 2;
inline constexpr GLuint kDottedAtEnd = 3;
inline constexpr GLuint kWideStart = 0;
inline constexpr GLuint kWideEnd = 1;
inline constexpr GLuint kWideCorner = 2;

struct SolidProgram {
    GLuint Id = 0;
    GLint Mvp = -1;    // mat4
    GLint Color = -1;  // vec4
};

struct DottedProgram {
    GLuint Id = 0;
    GLint Mvp = -1;       // mat4
    GLint Viewport = -1;  // vec2: the framebuffer's pixels
};

struct WideProgram {
    GLuint Id = 0;
    GLint Mvp = -1;        // mat4
    GLint Viewport = -1;   // vec2: the framebuffer's pixels
    GLint HalfWidth = -1;  // float: half the line's width, framebuffer pixels
    GLint Color = -1;      // vec4
};

class LineShaders {
  public:
    // Nothing, and the compiler's or linker's log in failure, when a program
    // does not build. The context must be current.
    static std::unique_ptr<LineShaders> Create(const GlApi& gl, std::string& failure);
    LineShaders(const LineShaders&) = delete;
    LineShaders& operator=(const LineShaders&) = delete;
    ~LineShaders();  // the context must be current

    const SolidProgram& Solid() const { return solid_; }
    const DottedProgram& Dotted() const { return dotted_; }
    const WideProgram& Wide() const { return wide_; }

  private:
    explicit LineShaders(const GlApi& gl) : gl_(gl) {}

    const GlApi& gl_;
    SolidProgram solid_;
    DottedProgram dotted_;
    WideProgram wide_;
};

}  // namespace virelap::gl
