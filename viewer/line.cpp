#include "viewer/line.h"

#include <atomic>

namespace virelap {

namespace {
std::atomic<uint64_t> lastLineId{0};
}  // namespace

Line::Line(SceneChangeSink* sink)
    : id_(lastLineId.fetch_add(1, std::memory_order_relaxed) + 1), sink_(sink) {}

void Line::NodesFilled(const Rgba& color) {
    NodeColor = color;
    LineColor = color;
    ++revision_;
    if (sink_ != nullptr) sink_->Changed();
}

void Line::ClearNodes() {
    nodes_.clear();
    ++revision_;
    if (sink_ != nullptr) sink_->Changed();
}

}  // namespace virelap
