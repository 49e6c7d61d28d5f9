// Vertex buffers of the scene's lines. A line's vertices go to the GPU only
// when its nodes (or its node marks) changed, never once per frame; buffers of
// lines that left the scene are freed at the end of the frame.
#pragma once

#include <QOpenGLFunctions_2_0>
#include <cstdint>
#include <unordered_map>

#include "viewer/line.h"

namespace virelap::gl {

class LineBuffers {
  public:
    explicit LineBuffers(QOpenGLFunctions_2_0& gl) : gl_(gl) {}
    LineBuffers(const LineBuffers&) = delete;
    LineBuffers& operator=(const LineBuffers&) = delete;
    ~LineBuffers();  // the context must be current

    void BeginFrame() { ++frame_; }
    // The polyline in its LineColor, then its node marks; nothing for a line
    // that is hidden or has fewer than two nodes.
    void Draw(const Line& line);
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

    QOpenGLFunctions_2_0& gl_;
    std::unordered_map<const Line*, Entry> entries_;
    uint64_t frame_ = 0;
};

// Draws GL_LINES of ColoredVertex from the bound array buffer, dotted.
void DrawDottedFigure(QOpenGLFunctions_2_0& gl, GLsizei vertexCount);

}  // namespace virelap::gl
