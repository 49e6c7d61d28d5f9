#include "viewer/line.h"

namespace virelap {

Line::Line(SceneChangeSink* sink) : sink_(sink) {}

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
