#include "viewer/gl/line_shaders.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace virelap::gl {

namespace {

// The stage's first lines: the version and the words that differ between the
// dialects, so that each body is written once.
std::string Prelude(GlslDialect dialect, GLenum stage) {
    const bool vertex = stage == GL_VERTEX_SHADER;
    switch (dialect) {
        case GlslDialect::Glsl120:
            return vertex
                       ? "#version 120\n#define VERTEX_IN attribute\n#define VERTEX_OUT varying\n"
                       : "#version 120\n#define FRAGMENT_IN varying\n"
                         "#define FRAG_COLOR gl_FragColor\n";
        case GlslDialect::Glsl100Es:
            // highp in a fragment shader is optional in ES 1.00: the best
            // there is.
            return vertex ? "#version 100\nprecision highp float;\n"
                            "#define VERTEX_IN attribute\n#define VERTEX_OUT varying\n"
                          : "#version 100\n#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
                            "precision highp float;\n#else\nprecision mediump float;\n#endif\n"
                            "#define FRAGMENT_IN varying\n#define FRAG_COLOR gl_FragColor\n";
        case GlslDialect::Glsl330Core:
            break;
        case GlslDialect::Glsl300Es:
            // ES has no default precision for floats in fragment shaders; the
            // dotted pattern counts pixels and wants every bit there is.
            return vertex ? "#version 300 es\nprecision highp float;\n"
                            "#define VERTEX_IN in\n#define VERTEX_OUT out\n"
                          : "#version 300 es\nprecision highp float;\n#define FRAGMENT_IN in\n"
                            "out vec4 fragColor;\n#define FRAG_COLOR fragColor\n";
    }
    return vertex ? "#version 330 core\n#define VERTEX_IN in\n#define VERTEX_OUT out\n"
                  : "#version 330 core\n#define FRAGMENT_IN in\nout vec4 fragColor;\n"
                    "#define FRAG_COLOR fragColor\n";
}

constexpr const char* kSolidVertex = R"(
uniform mat4 uMvp;
VERTEX_IN vec3 aPosition;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

constexpr const char* kSolidFragment = R"(
uniform vec4 uColor;
void main() {
    FRAG_COLOR = uColor;
}
)";

// Each vertex carries its whole segment, so that both ends know where the
// segment starts on the screen and which way its image runs.
constexpr const char* kDottedVertex = R"(
uniform mat4 uMvp;
uniform vec2 uViewport;
VERTEX_IN vec3 aStart;
VERTEX_IN vec3 aEnd;
VERTEX_IN vec3 aColor;
VERTEX_IN float aAtEnd;
VERTEX_OUT vec3 vColor;
VERTEX_OUT vec2 vStart;      // the segment's start in window pixels
VERTEX_OUT vec2 vDirection;  // its image's direction, the longer component 1 or -1
void main() {
    vec4 s = uMvp * vec4(aStart, 1.0);
    vec4 e = uMvp * vec4(aEnd, 1.0);
    gl_Position = aAtEnd > 0.5 ? e : s;
    vColor = aColor;
    // A start before the near plane is cut to it, as drawing cuts it.
    float sNear = s.z + s.w;
    float eNear = e.z + e.w;
    if (sNear < 0.0 && eNear > 0.0) s = mix(s, e, sNear / (sNear - eNear));
    vStart = (s.xy / s.w * 0.5 + 0.5) * uViewport;
    // The derivative of the projection along the segment, at its start.
    vec2 direction = (e.xy * s.w - s.xy * e.w) * uViewport;
    vDirection = direction / max(max(abs(direction.x), abs(direction.y)), 1e-30);
}
)";

// The pattern counts pixels along the image's longer axis from the start: a
// dotted line is drawn as the pieces [4k, 4k + 2) pixels from its start, and a
// pixel belongs to the piece in which the line leaves the pixel's diamond
// (|x| + |y| < 1/2 about its centre), as lines are rasterised. The start goes
// to the 1/256 pixel grid first, so that the rounding of the interpolation
// cannot move a pixel into the next piece.
constexpr const char* kDottedFragment = R"(
FRAGMENT_IN vec3 vColor;
FRAGMENT_IN vec2 vStart;
FRAGMENT_IN vec2 vDirection;
void main() {
    vec2 start = floor(vStart * 256.0 + 0.5) / 256.0;
    vec2 centre = gl_FragCoord.xy - start;
    bool alongX = abs(vDirection.x) >= abs(vDirection.y);
    float forward = alongX ? sign(vDirection.x) : sign(vDirection.y);
    float major = (alongX ? centre.x : centre.y) * forward;
    float minor = alongX ? centre.y : centre.x;
    float slope = clamp(alongX ? vDirection.y : vDirection.x, -0.999999, 0.999999);
    // Where the line runs, across the major axis, at the pixel's centre.
    float offset = slope * major - minor;
    float exit = major + min((0.5 - offset) / (1.0 + slope), (0.5 + offset) / (1.0 - slope));
    float piece = ceil(exit) - 1.0;
    if (mod(piece, 4.0) >= 2.0) discard;
    FRAG_COLOR = vec4(vColor, 1.0);
}
)";

// A wide line's segment is four vertices, each with the segment's two ends:
// corner 0 and 1 at its start, 2 and 3 at its end, the even ones on its right
// (seen along it), the odd ones on its left. Each corner moves half the width
// away from the segment's image and half the width beyond its end, so that
// segments overlap where they meet. An end before the near plane is cut to it
// first, as drawing cuts a line; a segment wholly before it is dropped.
constexpr const char* kWideVertex = R"(
uniform mat4 uMvp;
uniform vec2 uViewport;
uniform float uHalfWidth;
VERTEX_IN vec3 aStart;
VERTEX_IN vec3 aEnd;
VERTEX_IN float aCorner;
void main() {
    vec4 s = uMvp * vec4(aStart, 1.0);
    vec4 e = uMvp * vec4(aEnd, 1.0);
    float sNear = s.z + s.w;
    float eNear = e.z + e.w;
    if (sNear < 0.0 && eNear < 0.0) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    if (sNear < 0.0) s = mix(s, e, sNear / (sNear - eNear));
    if (eNear < 0.0) e = mix(e, s, eNear / (eNear - sNear));
    vec2 halfViewport = 0.5 * uViewport;
    vec2 along = e.xy / e.w * halfViewport - s.xy / s.w * halfViewport;
    float pixels = length(along);
    vec2 direction = pixels > 1e-6 ? along / pixels : vec2(1.0, 0.0);
    bool atEnd = aCorner > 1.5;
    float side = mod(aCorner, 2.0) > 0.5 ? 1.0 : -1.0;
    vec2 offset = (vec2(-direction.y, direction.x) * side +
                   direction * (atEnd ? 1.0 : -1.0)) * uHalfWidth;
    vec4 p = atEnd ? e : s;
    gl_Position = vec4(p.xy + offset / halfViewport * p.w, p.z, p.w);
}
)";

// A compiler's or linker's log without the white space around it.
std::string Trimmed(const std::vector<char>& log) {
    const std::string text(log.data());
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string ShaderLog(const GlApi& gl, GLuint shader) {
    GLint length = 0;
    gl.glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    gl.glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return Trimmed(log);
}

std::string ProgramLog(const GlApi& gl, GLuint program) {
    GLint length = 0;
    gl.glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    gl.glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return Trimmed(log);
}

GLuint Compile(const GlApi& gl, GlslDialect dialect, GLenum stage, const char* body,
               std::string& failure) {
    const std::string source = Prelude(dialect, stage) + body;
    const char* text = source.c_str();
    const GLuint shader = gl.glCreateShader(stage);
    gl.glShaderSource(shader, 1, &text, nullptr);
    gl.glCompileShader(shader);
    GLint ok = GL_FALSE;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    failure = ShaderLog(gl, shader);
    gl.glDeleteShader(shader);
    return 0;
}

// The program, or 0 and the log in failure.
GLuint Link(const GlApi& gl, GlslDialect dialect, const char* vertexBody, const char* fragmentBody,
            const std::vector<std::pair<GLuint, const char*>>& attributes, std::string& failure) {
    const GLuint vertex = Compile(gl, dialect, GL_VERTEX_SHADER, vertexBody, failure);
    if (vertex == 0) return 0;
    const GLuint fragment = Compile(gl, dialect, GL_FRAGMENT_SHADER, fragmentBody, failure);
    if (fragment == 0) {
        gl.glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = gl.glCreateProgram();
    gl.glAttachShader(program, vertex);
    gl.glAttachShader(program, fragment);
    for (const auto& [location, name] : attributes) {
        gl.glBindAttribLocation(program, location, name);
    }
    gl.glLinkProgram(program);
    // The program keeps what it needs of them.
    gl.glDeleteShader(vertex);
    gl.glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl.glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    failure = ProgramLog(gl, program);
    gl.glDeleteProgram(program);
    return 0;
}

}  // namespace

std::unique_ptr<LineShaders> LineShaders::Create(const GlApi& gl, std::string& failure) {
    const GlslDialect dialect = gl.Dialect;
    std::unique_ptr<LineShaders> shaders(new LineShaders(gl));
    SolidProgram& solid = shaders->solid_;
    solid.Id =
        Link(gl, dialect, kSolidVertex, kSolidFragment, {{kSolidPosition, "aPosition"}}, failure);
    if (solid.Id == 0) return nullptr;
    solid.Mvp = gl.glGetUniformLocation(solid.Id, "uMvp");
    solid.Color = gl.glGetUniformLocation(solid.Id, "uColor");

    DottedProgram& dotted = shaders->dotted_;
    dotted.Id = Link(gl, dialect, kDottedVertex, kDottedFragment,
                     {{kDottedStart, "aStart"},
                      {kDottedEnd, "aEnd"},
                      {kDottedColor, "aColor"},
                      {kDottedAtEnd, "aAtEnd"}},
                     failure);
    if (dotted.Id == 0) return nullptr;
    dotted.Mvp = gl.glGetUniformLocation(dotted.Id, "uMvp");
    dotted.Viewport = gl.glGetUniformLocation(dotted.Id, "uViewport");

    WideProgram& wide = shaders->wide_;
    wide.Id = Link(gl, dialect, kWideVertex, kSolidFragment,
                   {{kWideStart, "aStart"}, {kWideEnd, "aEnd"}, {kWideCorner, "aCorner"}}, failure);
    if (wide.Id == 0) return nullptr;
    wide.Mvp = gl.glGetUniformLocation(wide.Id, "uMvp");
    wide.Viewport = gl.glGetUniformLocation(wide.Id, "uViewport");
    wide.HalfWidth = gl.glGetUniformLocation(wide.Id, "uHalfWidth");
    wide.Color = gl.glGetUniformLocation(wide.Id, "uColor");
    return shaders;
}

LineShaders::~LineShaders() {
    // Deleting program 0 is allowed and does nothing.
    gl_.glDeleteProgram(solid_.Id);
    gl_.glDeleteProgram(dotted_.Id);
    gl_.glDeleteProgram(wide_.Id);
}

}  // namespace virelap::gl
