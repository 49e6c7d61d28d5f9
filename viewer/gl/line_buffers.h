// Vertex buffers of the scene's lines. A line's vertices go to the GPU only
// when its nodes (or its node marks) changed, never once per frame; buffers of
// lines that left the scene are freed at the end of the frame. Buffers belong
// to a line's Id, never to its address, so a line made where a freed one lay
// is never drawn from the old line's buffer.
#pragma once

#include <QOpenGLFunctions>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "viewer/gl/line_shaders.h"
#include "viewer/line.h"
#include "viewer/projection.h"

namespace virelap::gl {

class LineBuffers {
  public:
    LineBuffers(QOpenGLFunctions& gl, const LineShaders& shaders) : gl_(gl), shaders_(shaders) {}
    LineBuffers(const LineBuffers&) = delete;
    LineBuffers& operator=(const LineBuffers&) = delete;
    ~LineBuffers();  // the context must be current

    void BeginFrame() { ++frame_; }
    // The polyline in its LineColor, then its node marks; nothing for a line
    // that is hidden or has fewer than two nodes. mvp: the frame's projection
    // and view, as the solid program's uMvp holds it.
    void Draw(const Line& line, const Mat4& mvp);
    void EndFrame();

  private:
    struct Entry {
        GLuint strip = 0;
        GLuint marks = 0;
        uint64_t stripRevision = 0;
        uint64_t marksRevision = 0;
        bool stripLoaded = false;
        bool marksLoaded = false;
        GLsizei nodeCount = 0;
        GLsizei markVertexCount = 0;
        uint64_t frame = 0;
    };
    void LoadStrip(const Line& line, Entry& entry);
    void LoadMarks(const Line& line, Entry& entry);
    void Free(Entry& entry);

    QOpenGLFunctions& gl_;
    const LineShaders& shaders_;
    std::unordered_map<uint64_t, Entry> entries_;  // by Line::Id()
    std::vector<float> positions_;                 // kept, so an upload allocates nothing
    uint64_t frame_ = 0;
};

}  // namespace virelap::gl
