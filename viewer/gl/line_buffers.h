// Vertex buffers of the scene's lines, by slot: the track lines' slots, one
// per axis line, then the previous version's lines. A line's vertices go to
// the GPU only when its nodes changed, never once per frame (wide lines
// aside: viewer/gl/wide_lines.h); the buffers of a slot not drawn in a frame
// are freed at its end.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "viewer/gl/frame_order.h"
#include "viewer/gl/gl_api.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/gl/wide_lines.h"
#include "viewer/line.h"
#include "viewer/moved_nodes.h"
#include "viewer/projection.h"
#include "viewer/revision_cache.h"
#include "viewer/track_line_id.h"

namespace virelap::gl {

class LineBuffers {
  public:
    // The slots of viewer/gl/frame_order.h.
    static constexpr size_t kSlots = kLineSlots;

    LineBuffers(const GlApi& gl, const LineShaders& shaders)
        : gl_(gl), shaders_(shaders), wide_(gl) {}
    LineBuffers(const LineBuffers&) = delete;
    LineBuffers& operator=(const LineBuffers&) = delete;
    ~LineBuffers();  // the context must be current

    // width: of the lines, framebuffer pixels; a width of 2 or more needs the
    // wide program's uniforms set for the frame.
    void BeginFrame(int width, int framebufferWidth, int framebufferHeight);
    // The polyline in its LineColor, then its node marks; nothing for a line
    // that is hidden or has fewer than two nodes. 1 pixel wide, a GL line
    // strip with the solid program's uMvp; wider, strips of triangles. mvp:
    // the frame's projection and view.
    void Draw(size_t slot, const Line& line, const Mat4& mvp);
    // Parts of the line drawn once more in one colour, over it: after Draw
    // of the same slot in the frame.
    void DrawSpans(size_t slot, const Line& line, std::span<const NodeSpan> spans,
                   const Rgba& color);
    void EndFrame();

  private:
    struct Buffer {
        GLuint id = 0;
        GLsizei vertexCount = 0;
        uint64_t frame = 0;  // the last frame that drew from it
    };
    void LoadStrip(const Line& line, Buffer& buffer);
    void LoadMarks(const Line& line, Buffer& buffer);
    void Free(Buffer& buffer);

    const GlApi& gl_;
    const LineShaders& shaders_;
    RevisionCache<Buffer, kSlots> strips_;
    RevisionCache<Buffer, kSlots> marks_;
    WideLines wide_;
    std::vector<float> vertices_;  // kept, so an upload allocates nothing
    uint64_t frame_ = 0;
    int width_ = 1;
    int framebufferWidth_ = 0;
    int framebufferHeight_ = 0;
};

}  // namespace virelap::gl
