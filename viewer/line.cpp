#include "viewer/line.h"

#include <atomic>

namespace virelap {

namespace {
// One counter for every line: a line made in the place of a freed one never
// repeats a revision that the freed one had.
std::atomic<uint64_t> lastRevision{0};

uint64_t NextRevision() {
    return lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

Line::Line(SceneChanges* changes) : revision_(NextRevision()), changes_(changes) {}

void Line::NodesChanged() {
    revision_ = NextRevision();
    if (changes_ != nullptr) changes_->Changed();
}

void Line::AddNode(float x, float y, float z) {
    if (nodes_.capacity() == 0) nodes_.reserve(kMaxLineNodes);
    nodes_.push_back({x, y, z, NodeColor});
    NodesChanged();
}

void Line::NodesFilled(const Rgba& color) {
    NodeColor = color;
    LineColor = color;
    NodesChanged();
}

void Line::SwapNodes(Line& other) {
    nodes_.swap(other.nodes_);
    NodesChanged();
    other.NodesChanged();
}

void Line::ClearNodes() {
    nodes_.clear();
    NodesChanged();
}

}  // namespace virelap
