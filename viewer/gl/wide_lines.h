// Lines 2 or 3 pixels wide, drawn as strips of triangles that the wide
// program spreads to the width (viewer/gl/line_shaders.h). Each frame the
// nodes are projected once on the CPU: a node that lies within a pixel of
// the last one kept adds nothing a wide line would show and is left out, and
// a stretch wholly outside the view is not drawn; what remains goes to the GPU
// as runs of consecutive nodes, four vertices to a node. So a frame of wide
// lines costs about what one of line strips does, also for ten thousand nodes
// on a few hundred pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "model/color.h"
#include "viewer/gl/gl_api.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/line.h"
#include "viewer/projection.h"

namespace virelap::gl {

class WideLines {
  public:
    explicit WideLines(const GlApi& gl) : gl_(gl) {}
    WideLines(const WideLines&) = delete;
    WideLines& operator=(const WideLines&) = delete;
    ~WideLines();  // the context must be current

    // With the wide program's uniforms set for the frame: mvp as its uMvp,
    // the framebuffer's size as its uViewport, halfWidth as its uHalfWidth.
    // May leave the wide program in use.
    void Draw(const WideProgram& program, const Line& line, const Mat4& mvp, int framebufferWidth,
              int framebufferHeight, float halfWidth);

  private:
    // A run of consecutive kept nodes: its first vertex and its node count.
    struct Run {
        size_t firstVertex;
        size_t nodes;
    };
    void Keep(const TLineNode& node);
    void EnsureIndices(size_t nodes);

    const GlApi& gl_;
    GLuint vertices_ = 0;  // refilled by every line drawn
    GLuint indices_ = 0;
    size_t indexedNodes_ = 0;  // the longest run the indices serve
    std::vector<float> corners_;
    std::vector<Run> runs_;
};

}  // namespace virelap::gl
