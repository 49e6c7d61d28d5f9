#include "viewer/gl/line_buffers.h"

#include "viewer/gl/axes_figure.h"
#include "viewer/gl/line_drawing.h"

namespace virelap::gl {

namespace {
// Half-length of the axes figure that marks a node.
constexpr float kNodeMarkLength = 0.5f;
}  // namespace

LineBuffers::~LineBuffers() {
    for (auto& [id, entry] : entries_) Free(entry);
}

void LineBuffers::Free(Entry& entry) {
    if (entry.strip != 0) gl_.glDeleteBuffers(1, &entry.strip);
    if (entry.marks != 0) gl_.glDeleteBuffers(1, &entry.marks);
    entry.strip = entry.marks = 0;
}

// Only the positions: a node's colour is not drawn.
void LineBuffers::LoadStrip(const Line& line, Entry& entry) {
    const auto& nodes = line.Nodes();
    positions_.clear();
    positions_.reserve(nodes.size() * 3);
    for (const TLineNode& node : nodes)
        positions_.insert(positions_.end(), {node.X, node.Y, node.Z});
    if (entry.strip == 0) gl_.glGenBuffers(1, &entry.strip);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, entry.strip);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions_.size() * sizeof(float)),
                     positions_.data(), GL_DYNAMIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    entry.nodeCount = static_cast<GLsizei>(nodes.size());
    entry.stripRevision = line.NodesRevision();
    entry.stripLoaded = true;
}

void LineBuffers::LoadMarks(const Line& line, Entry& entry) {
    std::vector<DottedVertex> vertices;
    vertices.reserve(line.Nodes().size() * 12);
    for (const TLineNode& node : line.Nodes()) {
        AppendAxesFigure(vertices, node.X, node.Y, node.Z, kNodeMarkLength);
    }
    if (entry.marks == 0) gl_.glGenBuffers(1, &entry.marks);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, entry.marks);
    gl_.glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(DottedVertex)),
                     vertices.data(), GL_DYNAMIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    entry.markVertexCount = static_cast<GLsizei>(vertices.size());
    entry.marksRevision = line.NodesRevision();
    entry.marksLoaded = true;
}

void LineBuffers::Draw(const Line& line, const Mat4& mvp) {
    Entry& entry = entries_[line.Id()];
    entry.frame = frame_;
    if (!line.Visible || line.Nodes().size() < 2) return;

    if (!entry.stripLoaded || entry.stripRevision != line.NodesRevision()) {
        LoadStrip(line, entry);
    }
    DrawSolidStrip(gl_, shaders_.Solid(), entry.strip, entry.nodeCount, line.LineColor);

    if (line.NodesAspect == TLineNodesAspect::lnaAxes) {
        if (!entry.marksLoaded || entry.marksRevision != line.NodesRevision()) {
            LoadMarks(line, entry);
        }
        DrawDottedSegments(gl_, shaders_.Dotted(), mvp, entry.marks, entry.markVertexCount);
    }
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
