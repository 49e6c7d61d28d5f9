/*
 * Keeps three vertex buffers of bars and draws each as separate line segments when its group is
 * shown. Draw first compares the revisions it last loaded with the scene's and refills what is out
 * of date. All joins and open joins share one revision and are loaded together, while the findings
 * have their own.
 */
#include "viewer/gl/join_mark_buffers.h"

#include <vector>

#include "viewer/gl/line_drawing.h"
#include "viewer/palette.h"

namespace virelap::gl {

namespace {

void AddBar(std::vector<float>& vertices, const JoinBar& bar) {
    vertices.insert(vertices.end(), {bar.MinSide.X, bar.MinSide.Y, bar.MinSide.Z, bar.MaxSide.X,
                                     bar.MaxSide.Y, bar.MaxSide.Z});
}

// Creates the buffer on first use and replaces its contents after that. Returns the vertex count
// at three floats each, so two bars make 12 floats and 4 vertices.
GLsizei Upload(const GlApi& gl, GLuint& buffer, const std::vector<float>& vertices) {
    if (buffer == 0) gl.glGenBuffers(1, &buffer);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                    vertices.data(), GL_STATIC_DRAW);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    return static_cast<GLsizei>(vertices.size() / 3);
}

}  // namespace

JoinMarkBuffers::~JoinMarkBuffers() {
    for (GLuint buffer : {ticks_, open_, findings_}) {
        if (buffer != 0) gl_.glDeleteBuffers(1, &buffer);
    }
}

void JoinMarkBuffers::Load(const JoinMarks& marks) {
    std::vector<float> ticks;
    std::vector<float> open;
    for (const JoinBar& bar : marks.Bars()) {
        AddBar(ticks, bar);
        // An open bar goes into both lists, so it still shows as a tick when only "Segment joins"
        // is on.
        if (bar.Open) AddBar(open, bar);
    }
    tickVertices_ = Upload(gl_, ticks_, ticks);
    openVertices_ = Upload(gl_, open_, open);
    revision_ = marks.Revision();
}

void JoinMarkBuffers::Draw(const Scene& scene) {
    // Loading comes before the Show tests, so hidden marks are kept up to date too.
    if (revision_ != scene.Joins.Revision()) Load(scene.Joins);
    if (findingRevision_ != scene.LineFindings.Revision()) {
        std::vector<float> marks;
        for (const JoinBar& bar : scene.LineFindings.Bars()) AddBar(marks, bar);
        findingVertices_ = Upload(gl_, findings_, marks);
        findingRevision_ = scene.LineFindings.Revision();
    }
    if (tickVertices_ > 0 && scene.Shown.Shows(ShowGroup::SegmentJoins)) {
        DrawSolidSegments(gl_, shaders_.Solid(), ticks_, tickVertices_, SegmentJoinColor);
    }
    if (openVertices_ > 0 && scene.Shown.Shows(ShowGroup::OpenJoins)) {
        // Over the lines: a join under a lap line must still show.
        gl_.glDisable(GL_DEPTH_TEST);
        DrawSolidSegments(gl_, shaders_.Solid(), open_, openVertices_, OpenJoinColor);
        gl_.glEnable(GL_DEPTH_TEST);
    }
    // Drawn last and without the depth test, so findings also lie over the open joins' bars.
    if (findingVertices_ > 0 && scene.Shown.Shows(ShowGroup::LineFindings)) {
        gl_.glDisable(GL_DEPTH_TEST);
        DrawSolidSegments(gl_, shaders_.Solid(), findings_, findingVertices_, LineFindingColor);
        gl_.glEnable(GL_DEPTH_TEST);
    }
}

}  // namespace virelap::gl
