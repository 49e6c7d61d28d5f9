#include "viewer/gl/wide_lines.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace virelap::gl {

namespace {

// A wide line's vertex: X, Y, Z and the corner (viewer/gl/line_shaders.cpp),
// four to a node; a segment's end is the next node's vertex of its corner.
constexpr size_t kFloats = 4;
constexpr size_t kCorners = 4;
constexpr size_t kIndicesPerSegment = 6;
// 16-bit indices reach this many nodes in a run; a longer run is split.
constexpr size_t kMostRunNodes = 65536 / kCorners;
// A node this close to the last one kept, in framebuffer pixels, is left out.
constexpr float kMergePixels = 1.0f;

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Where a node lies in clip space.
struct Clip {
    float x, y, z, w;
};

Clip Project(const Mat4& m, const TLineNode& n) {
    return {m[0] * n.X + m[4] * n.Y + m[8] * n.Z + m[12],
            m[1] * n.X + m[5] * n.Y + m[9] * n.Z + m[13],
            m[2] * n.X + m[6] * n.Y + m[10] * n.Z + m[14],
            m[3] * n.X + m[7] * n.Y + m[11] * n.Z + m[15]};
}

// Both ends beyond one plane of the view (the sides a little widened for the
// line's width, the near plane, the far plane): the segment shows nowhere.
bool Outside(const Clip& a, const Clip& b, float widenX, float widenY) {
    auto beyond = [](float p, float q, float limitP, float limitQ) {
        return p > limitP && q > limitQ;
    };
    return beyond(a.x, b.x, a.w * widenX, b.w * widenX) ||
           beyond(-a.x, -b.x, a.w * widenX, b.w * widenX) ||
           beyond(a.y, b.y, a.w * widenY, b.w * widenY) ||
           beyond(-a.y, -b.y, a.w * widenY, b.w * widenY) || (a.z < -a.w && b.z < -b.w) ||
           (a.z > a.w && b.z > b.w);
}

}  // namespace

WideLines::~WideLines() {
    for (GLuint buffer : {vertices_, indices_}) {
        if (buffer != 0) gl_.glDeleteBuffers(1, &buffer);
    }
}

void WideLines::Keep(const TLineNode& node) {
    for (size_t corner = 0; corner < kCorners; ++corner) {
        corners_.insert(corners_.end(), {node.X, node.Y, node.Z, static_cast<float>(corner)});
    }
}

// Segment k's quad is vertices 4k to 4k + 3: two triangles, (0, 1, 2) and
// (2, 1, 3).
void WideLines::EnsureIndices(size_t nodes) {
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

void WideLines::Draw(const WideProgram& program, const Line& line, const Mat4& mvp,
                     int framebufferWidth, int framebufferHeight, float halfWidth) {
    const std::vector<TLineNode>& nodes = line.Nodes();
    corners_.clear();
    runs_.clear();
    const float halfW = 0.5f * static_cast<float>(framebufferWidth);
    const float halfH = 0.5f * static_cast<float>(framebufferHeight);
    // A segment this far beyond a side may still reach into the view.
    const float widenX = 1.0f + (halfWidth + 1.0f) / halfW;
    const float widenY = 1.0f + (halfWidth + 1.0f) / halfH;

    size_t runStart = 0;  // the run's first vertex
    size_t runNodes = 0;
    auto endRun = [&] {
        if (runNodes >= 2) runs_.push_back({runStart, runNodes});
        runStart = corners_.size() / kFloats;
        runNodes = 0;
    };
    // The node kept last, where it lies in clip space and on the framebuffer.
    size_t kept = 0;
    Clip keptClip{};
    std::array<float, 2> keptPixel{};
    auto keep = [&](size_t i, const Clip& c, std::array<float, 2> pixel) {
        Keep(nodes[i]);
        ++runNodes;
        kept = i;
        keptClip = c;
        keptPixel = pixel;
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Clip c = Project(mvp, nodes[i]);
        const bool front = c.w > 0.0f && c.z > -c.w;
        const std::array<float, 2> pixel =
            front ? std::array<float, 2>{c.x / c.w * halfW, c.y / c.w * halfH}
                  : std::array<float, 2>{};
        if (runNodes == 0) {
            keep(i, c, pixel);
            continue;
        }
        // Nothing is left out beside the near plane, where pixels mean little.
        const bool keptFront = keptClip.w > 0.0f && keptClip.z > -keptClip.w;
        if (front && keptFront && i + 1 < nodes.size() &&
            std::fabs(pixel[0] - keptPixel[0]) < kMergePixels &&
            std::fabs(pixel[1] - keptPixel[1]) < kMergePixels)
            continue;
        if (Outside(keptClip, c, widenX, widenY)) {
            endRun();
            keep(i, c, pixel);
            continue;
        }
        if (runNodes == kMostRunNodes) {
            // The next run goes on from the node kept last.
            const size_t from = kept;
            const Clip fromClip = keptClip;
            const std::array<float, 2> fromPixel = keptPixel;
            endRun();
            keep(from, fromClip, fromPixel);
        }
        keep(i, c, pixel);
    }
    endRun();
    if (runs_.empty()) return;

    size_t longest = 0;
    for (const Run& run : runs_) longest = std::max(longest, run.nodes);
    EnsureIndices(longest);
    if (vertices_ == 0) gl_.glGenBuffers(1, &vertices_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(float)),
                     corners_.data(), GL_STREAM_DRAW);
    gl_.glUseProgram(program.Id);
    gl_.glUniform4f(program.Color, line.LineColor.R, line.LineColor.G, line.LineColor.B,
                    line.LineColor.A);
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    for (GLuint location : {kWideStart, kWideEnd, kWideCorner}) {
        gl_.glEnableVertexAttribArray(location);
    }
    const GLsizei stride = kFloats * sizeof(float);
    for (const Run& run : runs_) {
        const size_t base = run.firstVertex * kFloats * sizeof(float);
        gl_.glVertexAttribPointer(kWideStart, 3, GL_FLOAT, GL_FALSE, stride, Offset(base));
        gl_.glVertexAttribPointer(kWideEnd, 3, GL_FLOAT, GL_FALSE, stride,
                                  Offset(base + kCorners * kFloats * sizeof(float)));
        gl_.glVertexAttribPointer(kWideCorner, 1, GL_FLOAT, GL_FALSE, stride,
                                  Offset(base + 3 * sizeof(float)));
        gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((run.nodes - 1) * kIndicesPerSegment),
                           GL_UNSIGNED_SHORT, Offset(0));
    }
    for (GLuint location : {kWideStart, kWideEnd, kWideCorner}) {
        gl_.glDisableVertexAttribArray(location);
    }
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace virelap::gl
