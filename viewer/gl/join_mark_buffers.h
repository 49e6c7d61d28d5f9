// Draws the track check's bars (viewer/join_marks.h): every join's tick in
// grey, among the lines, when Show has "Segment joins"; the open joins' bars
// in amber over everything, depth test off for them, when it has "Open joins";
// and the lap line check's findings over everything when it has "Line
// findings". The marks go to the GPU only when they changed.
#pragma once

#include <cstdint>

#include "viewer/gl/gl_api.h"
#include "viewer/gl/line_shaders.h"
#include "viewer/scene.h"

namespace virelap::gl {

class JoinMarkBuffers {
  public:
    JoinMarkBuffers(const GlApi& gl, const LineShaders& shaders) : gl_(gl), shaders_(shaders) {}
    JoinMarkBuffers(const JoinMarkBuffers&) = delete;
    JoinMarkBuffers& operator=(const JoinMarkBuffers&) = delete;
    ~JoinMarkBuffers();  // the context must be current

    // With the solid program's uMvp set for the frame, after the lines. Leaves
    // the depth test on.
    void Draw(const Scene& scene);

  private:
    void Load(const JoinMarks& marks);

    const GlApi& gl_;
    const LineShaders& shaders_;
    GLuint ticks_ = 0;     // every bar
    GLuint open_ = 0;      // the open joins' bars
    GLuint findings_ = 0;  // the lap line check's marks
    GLsizei tickVertices_ = 0;
    GLsizei openVertices_ = 0;
    GLsizei findingVertices_ = 0;
    uint64_t revision_ = 0;         // of the bars loaded; 0 before any
    uint64_t findingRevision_ = 0;  // of the findings' marks loaded
};

}  // namespace virelap::gl
