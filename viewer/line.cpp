#include "viewer/line.h"

#include "viewer/scene.h"

namespace virelap {

namespace {
// Room for the longest line a track can give (one node per step plus the
// closing node), so that a build never reallocates.
constexpr size_t kNodeReserve = 10001;
}  // namespace

Line::Line(SceneChangeSink* sink) : sink_(sink) {}

void Line::AddNode(float x, float y, float z) {
    if (nodes_.capacity() == 0) nodes_.reserve(kNodeReserve);
    nodes_.push_back({x, y, z, NodeColor});
    ++revision_;
    if (sink_ != nullptr) sink_->Changed();
}

void Line::ClearNodes() {
    nodes_.clear();
    ++revision_;
    if (sink_ != nullptr) sink_->Changed();
}

}  // namespace virelap
