/*
 * Holds the scene's line vertices on the GPU by slot and draws them as thin strips or wide lines,
 * with node marks after. A frame runs BeginFrame, then Draw and DrawSpans for its slots, then
 * EndFrame. BeginFrame advances a counter, Draw stamps its slot with it, and EndFrame frees the
 * buffers whose stamp is older. The two caches are given the loaders to refill a buffer when a
 * line's nodes have changed.
 */
#include "viewer/gl/line_buffers.h"

#include <algorithm>

#include "viewer/gl/axes_figure.h"
#include "viewer/gl/line_drawing.h"

namespace virelap::gl {

LineBuffers::~LineBuffers() {
    // A Buffer holds only a GL id and has no destructor of its own, so each one must be freed
    // here.
    for (size_t slot = 0; slot < kSlots; ++slot) {
        Free(strips_.At(slot));
        Free(marks_.At(slot));
    }
}

void LineBuffers::BeginFrame(int width, int framebufferWidth, int framebufferHeight) {
    ++frame_;
    width_ = width;
    framebufferWidth_ = framebufferWidth;
    framebufferHeight_ = framebufferHeight;
}

// Clearing the id makes a second Free do nothing and tells the loaders to generate a new buffer.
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

void LineBuffers::LoadMarks(const Line& line, Buffer& buffer) {
    std::vector<DottedVertex> vertices;
    // Twelve vertices a node: six segments with two ends each.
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

void LineBuffers::Draw(size_t slot, const Line& line, const Mat4& mvp) {
    // Stamped before the early return, so a line that is hidden for now keeps its buffers as long
    // as its slot is passed to Draw.
    strips_.At(slot).frame = frame_;
    marks_.At(slot).frame = frame_;
    if (!line.Visible || line.Nodes().size() < 2) return;

    if (width_ > 1) {
        // Wide lines do not use the cached strip. The last argument is half the width, so 3 pixels
        // give 1.5.
        wide_.Draw(shaders_.Wide(), line, mvp, framebufferWidth_, framebufferHeight_,
                   static_cast<float>(width_) / 2.0f);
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

void LineBuffers::DrawSpans(size_t slot, const Line& line, std::span<const NodeSpan> spans,
                            const Rgba& color) {
    if (spans.empty() || !line.Visible || line.Nodes().size() < 2) return;
    // When lines are wide, Draw loads no strip, so this can be the slot's first upload.
    const Buffer& strip =
        strips_.Get(slot, line.NodesRevision(), [&](Buffer& buffer) { LoadStrip(line, buffer); });
    for (const NodeSpan& span : spans) {
        // Within the line's nodes, and two at least: a strip of one node is no line.
        const uint64_t end = std::min<uint64_t>(uint64_t{span.First} + span.Count,
                                                static_cast<uint64_t>(strip.vertexCount));
        // With 10 nodes, a span with First 8 and Count 5 is cut to nodes 8 and 9, and one with
        // First 9 is skipped. Adding to First, rather than subtracting it from end, avoids an
        // unsigned underflow when a span begins past the last node.
        if (end < uint64_t{span.First} + 2) continue;
        DrawSolidStrip(gl_, shaders_.Solid(), strip.id, static_cast<GLsizei>(end - span.First),
                       color, static_cast<GLint>(span.First));
    }
}

void LineBuffers::EndFrame() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        for (RevisionCache<Buffer, kSlots>* cache : {&strips_, &marks_}) {
            if (cache->At(slot).frame == frame_) continue;
            Free(cache->At(slot));
            // The cache must drop its entry as well, or a line that returns with the same revision
            // could be drawn from the freed buffer.
            cache->Forget(slot);
        }
    }
}

}  // namespace virelap::gl
