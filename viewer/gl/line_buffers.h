// Vertex buffers of the scene's lines, by slot: the track lines' slots, then
// one per axis line. A line's vertices go to the GPU only when its nodes
// changed, never once per frame; the buffers of a slot not drawn in a frame,
// and those of the width it was not drawn at, are freed at its end.
#pragma once

#include <cstdint>
#include <vector>

#include "viewer/gl/gl_api.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/line.h"
#include "viewer/projection.h"
#include "viewer/revision_cache.h"
#include "viewer/track_line_id.h"

namespace virelap::gl {

class LineBuffers {
  public:
    // The track lines, then the three axis lines.
    static constexpr size_t kSlots = kTrackLineCount + 3;

    LineBuffers(const GlApi& gl, const LineShaders& shaders) : gl_(gl), shaders_(shaders) {}
    LineBuffers(const LineBuffers&) = delete;
    LineBuffers& operator=(const LineBuffers&) = delete;
    ~LineBuffers();  // the context must be current

    void BeginFrame() { ++frame_; }
    // The polyline in its LineColor, then its node marks; nothing for a line
    // that is hidden or has fewer than two nodes. width 1 draws a GL line
    // strip with the solid program's uMvp; a width of 2 pixels or more, strips
    // of triangles with the wide program's uniforms, which must hold the
    // frame's. mvp: the frame's projection and view.
    void Draw(size_t slot, const Line& line, const Mat4& mvp, int width);
    void EndFrame();

  private:
    struct Buffer {
        GLuint id = 0;
        GLsizei vertexCount = 0;
        uint64_t frame = 0;  // the last frame that drew from it
    };
    void LoadStrip(const Line& line, Buffer& buffer);
    void LoadWide(const Line& line, Buffer& buffer);
    void LoadMarks(const Line& line, Buffer& buffer);
    // The indices of the wide strips' triangles, for lines of up to nodes nodes.
    void EnsureIndices(size_t nodes);
    void DrawWide(const Buffer& buffer, const Rgba& color);
    void Free(Buffer& buffer);

    const GlApi& gl_;
    const LineShaders& shaders_;
    RevisionCache<Buffer, kSlots> strips_;
    RevisionCache<Buffer, kSlots> wide_;
    RevisionCache<Buffer, kSlots> marks_;
    GLuint indices_ = 0;
    size_t indexedNodes_ = 0;      // the longest line the indices serve
    std::vector<float> vertices_;  // kept, so an upload allocates nothing
    uint64_t frame_ = 0;
};

}  // namespace virelap::gl
