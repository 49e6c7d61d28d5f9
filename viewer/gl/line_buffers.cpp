#include "viewer/gl/line_buffers.h"

#include <cstddef>
#include <vector>

#include "viewer/gl/axes_figure.h"

namespace virelap::gl {

namespace {
// Half-length of the axes figure that marks a node.
constexpr float kNodeMarkLength = 0.5f;
}  // namespace

void DrawDottedFigure(QOpenGLFunctions_2_0& gl, GLsizei vertexCount) {
    gl.glEnable(GL_LINE_STIPPLE);
    gl.glLineStipple(1, kAxesStipple);
    gl.glEnableClientState(GL_VERTEX_ARRAY);
    gl.glEnableClientState(GL_COLOR_ARRAY);
    gl.glVertexPointer(3, GL_FLOAT, sizeof(ColoredVertex),
                       reinterpret_cast<const void*>(offsetof(ColoredVertex, X)));
    gl.glColorPointer(3, GL_FLOAT, sizeof(ColoredVertex),
                      reinterpret_cast<const void*>(offsetof(ColoredVertex, R)));
    gl.glDrawArrays(GL_LINES, 0, vertexCount);
    gl.glDisableClientState(GL_COLOR_ARRAY);
    gl.glDisableClientState(GL_VERTEX_ARRAY);
    gl.glDisable(GL_LINE_STIPPLE);
}

LineBuffers::~LineBuffers() {
    for (auto& [line, entry] : entries_) Free(entry);
}

void LineBuffers::Free(Entry& entry) {
    if (entry.strip != 0) gl_.glDeleteBuffers(1, &entry.strip);
    if (entry.marks != 0) gl_.glDeleteBuffers(1, &entry.marks);
    entry.strip = entry.marks = 0;
}

void LineBuffers::LoadStrip(const Line& line, Entry& entry) {
    if (entry.strip == 0) gl_.glGenBuffers(1, &entry.strip);
    const auto& nodes = line.Nodes();
    gl_.glBindBuffer(GL_ARRAY_BUFFER, entry.strip);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(nodes.size() * sizeof(TLineNode)),
                     nodes.data(), GL_DYNAMIC_DRAW);
    entry.nodeCount = static_cast<GLsizei>(nodes.size());
    entry.stripRevision = line.NodesRevision();
    entry.stripLoaded = true;
}

void LineBuffers::LoadMarks(const Line& line, Entry& entry) {
    std::vector<ColoredVertex> vertices;
    vertices.reserve(line.Nodes().size() * 12);
    for (const TLineNode& node : line.Nodes()) {
        AppendAxesFigure(vertices, node.X, node.Y, node.Z, kNodeMarkLength);
    }
    if (entry.marks == 0) gl_.glGenBuffers(1, &entry.marks);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, entry.marks);
    gl_.glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(ColoredVertex)),
                     vertices.data(), GL_DYNAMIC_DRAW);
    entry.markVertexCount = static_cast<GLsizei>(vertices.size());
    entry.marksRevision = line.NodesRevision();
    entry.marksLoaded = true;
}

void LineBuffers::Draw(const Line& line) {
    Entry& entry = entries_[&line];
    entry.frame = frame_;
    if (!line.Visible || line.Nodes().size() < 2) return;

    if (!entry.stripLoaded || entry.stripRevision != line.NodesRevision()) {
        LoadStrip(line, entry);
    }
    gl_.glBindBuffer(GL_ARRAY_BUFFER, entry.strip);
    gl_.glColor4f(line.LineColor.R, line.LineColor.G, line.LineColor.B, line.LineColor.A);
    gl_.glEnableClientState(GL_VERTEX_ARRAY);
    gl_.glVertexPointer(3, GL_FLOAT, sizeof(TLineNode),
                        reinterpret_cast<const void*>(offsetof(TLineNode, X)));
    gl_.glDrawArrays(GL_LINE_STRIP, 0, entry.nodeCount);
    gl_.glDisableClientState(GL_VERTEX_ARRAY);

    if (line.NodesAspect == TLineNodesAspect::lnaAxes) {
        if (!entry.marksLoaded || entry.marksRevision != line.NodesRevision()) {
            LoadMarks(line, entry);
        }
        gl_.glBindBuffer(GL_ARRAY_BUFFER, entry.marks);
        DrawDottedFigure(gl_, entry.markVertexCount);
    }
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void LineBuffers::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        Free(it->second);
        it = entries_.erase(it);
    }
}

}  // namespace virelap::gl
