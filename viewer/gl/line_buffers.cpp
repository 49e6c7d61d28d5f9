#include "viewer/gl/line_buffers.h"

#include <cstdint>

#include "viewer/gl/axes_figure.h"
#include "viewer/gl/line_drawing.h"

namespace virelap::gl {

namespace {
// Half-length of the axes figure that marks a node.
constexpr float kNodeMarkLength = 0.5f;
// A wide line's vertex: X, Y, Z and the corner (viewer/gl/line_shaders.cpp),
// four to a node; a segment's end is the next node's vertex of its corner.
constexpr size_t kWideFloats = 4;
constexpr size_t kCorners = 4;
constexpr size_t kIndicesPerSegment = 6;
// 16-bit indices reach this many nodes, more than a line of a track holds; a
// longer line is drawn one pixel wide rather than from indices that wrap.
constexpr size_t kMostWideNodes = 65536 / kCorners;

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
}  // namespace

LineBuffers::~LineBuffers() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        Free(strips_.At(slot));
        Free(wide_.At(slot));
        Free(marks_.At(slot));
    }
    if (indices_ != 0) gl_.glDeleteBuffers(1, &indices_);
}

void LineBuffers::Free(Buffer& buffer) {
    if (buffer.id != 0) gl_.glDeleteBuffers(1, &buffer.id);
    buffer.id = 0;
}

// Only the positions: a node's colour is not drawn.
void LineBuffers::LoadStrip(const Line& line, Buffer& buffer) {
    const auto& nodes = line.Nodes();
    vertices_.clear();
    vertices_.reserve(nodes.size() * 3);
    for (const TLineNode& node : nodes) vertices_.insert(vertices_.end(), {node.X, node.Y, node.Z});
    if (buffer.id == 0) gl_.glGenBuffers(1, &buffer.id);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_DYNAMIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    buffer.vertexCount = static_cast<GLsizei>(nodes.size());
}

void LineBuffers::LoadWide(const Line& line, Buffer& buffer) {
    const auto& nodes = line.Nodes();
    vertices_.clear();
    vertices_.reserve(nodes.size() * kCorners * kWideFloats);
    for (const TLineNode& node : nodes) {
        for (size_t corner = 0; corner < kCorners; ++corner) {
            vertices_.insert(vertices_.end(), {node.X, node.Y, node.Z, static_cast<float>(corner)});
        }
    }
    if (buffer.id == 0) gl_.glGenBuffers(1, &buffer.id);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_DYNAMIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Nodes, not vertices: the segments drawn are one fewer.
    buffer.vertexCount = static_cast<GLsizei>(nodes.size());
    EnsureIndices(nodes.size());
}

// Segment k's quad is vertices 4k to 4k + 3: two triangles, (0, 1, 2) and
// (2, 1, 3). 16 bits reach 16384 nodes, more than a line holds.
void LineBuffers::EnsureIndices(size_t nodes) {
    if (nodes <= indexedNodes_) return;
    std::vector<uint16_t> indices;
    indices.reserve((nodes - 1) * kIndicesPerSegment);
    for (size_t k = 0; k + 1 < nodes; ++k) {
        const auto first = static_cast<uint16_t>(k * kCorners);
        for (uint16_t corner : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(static_cast<uint16_t>(first + corner));
        }
    }
    if (indices_ == 0) gl_.glGenBuffers(1, &indices_);
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                     GL_STATIC_DRAW);
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    indexedNodes_ = nodes;
}

void LineBuffers::LoadMarks(const Line& line, Buffer& buffer) {
    std::vector<DottedVertex> vertices;
    vertices.reserve(line.Nodes().size() * 12);
    for (const TLineNode& node : line.Nodes()) {
        AppendAxesFigure(vertices, node.X, node.Y, node.Z, kNodeMarkLength);
    }
    if (buffer.id == 0) gl_.glGenBuffers(1, &buffer.id);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    gl_.glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(DottedVertex)),
                     vertices.data(), GL_DYNAMIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    buffer.vertexCount = static_cast<GLsizei>(vertices.size());
}

void LineBuffers::DrawWide(const Buffer& buffer, const Rgba& color) {
    const WideProgram& wide = shaders_.Wide();
    gl_.glUseProgram(wide.Id);
    gl_.glUniform4f(wide.Color, color.R, color.G, color.B, color.A);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    const GLsizei stride = kWideFloats * sizeof(float);
    gl_.glEnableVertexAttribArray(kWideStart);
    gl_.glVertexAttribPointer(kWideStart, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    gl_.glEnableVertexAttribArray(kWideEnd);
    gl_.glVertexAttribPointer(kWideEnd, 3, GL_FLOAT, GL_FALSE, stride,
                              Offset(kCorners * kWideFloats * sizeof(float)));
    gl_.glEnableVertexAttribArray(kWideCorner);
    gl_.glVertexAttribPointer(kWideCorner, 1, GL_FLOAT, GL_FALSE, stride,
                              Offset(3 * sizeof(float)));
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl_.glDrawElements(GL_TRIANGLES,
                       static_cast<GLsizei>((buffer.vertexCount - 1) * kIndicesPerSegment),
                       GL_UNSIGNED_SHORT, Offset(0));
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (GLuint location : {kWideStart, kWideEnd, kWideCorner}) {
        gl_.glDisableVertexAttribArray(location);
    }
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void LineBuffers::Draw(size_t slot, const Line& line, const Mat4& mvp, int width) {
    const bool wide = width > 1 && line.Nodes().size() <= kMostWideNodes;
    (wide ? wide_ : strips_).At(slot).frame = frame_;
    marks_.At(slot).frame = frame_;
    if (!line.Visible || line.Nodes().size() < 2) return;

    if (wide) {
        const Buffer& strip =
            wide_.Get(slot, line.NodesRevision(), [&](Buffer& buffer) { LoadWide(line, buffer); });
        DrawWide(strip, line.LineColor);
    } else {
        const Buffer& strip = strips_.Get(slot, line.NodesRevision(),
                                          [&](Buffer& buffer) { LoadStrip(line, buffer); });
        DrawSolidStrip(gl_, shaders_.Solid(), strip.id, strip.vertexCount, line.LineColor);
    }

    if (line.Marks == NodeMarks::Axes) {
        const Buffer& marks = marks_.Get(slot, line.NodesRevision(),
                                         [&](Buffer& buffer) { LoadMarks(line, buffer); });
        DrawDottedSegments(gl_, shaders_.Dotted(), mvp, marks.id, marks.vertexCount);
    }
}

void LineBuffers::EndFrame() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        for (RevisionCache<Buffer, kSlots>* cache : {&strips_, &wide_, &marks_}) {
            if (cache->At(slot).frame == frame_) continue;
            Free(cache->At(slot));
            cache->Forget(slot);
        }
    }
}

}  // namespace virelap::gl
