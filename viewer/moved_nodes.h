// The parts of the current lines that moved since the previous version, by
// slot: runs of nodes that the view draws in the highlight colour over their
// lines while Show has "Changes". Each span also takes the nodes on either
// side of the moved ones, so that the edges into and out of them, which moved
// with them, are marked too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "viewer/scene_changes.h"
#include "viewer/track_line_id.h"

namespace virelap {

// Nodes First to First + Count - 1 of one line, drawn as one strip.
struct NodeSpan {
    uint32_t First = 0;
    uint32_t Count = 0;
    friend bool operator==(const NodeSpan&, const NodeSpan&) = default;
};

using NodeSpans = PerTrackLine<std::vector<NodeSpan>>;

class MovedNodes {
  public:
    explicit MovedNodes(SceneChanges* changes) : changes_(changes) {}

    const std::vector<NodeSpan>& Of(size_t slot) const { return spans_[slot]; }
    void Set(NodeSpans spans);
    void Clear();

  private:
    NodeSpans spans_;
    SceneChanges* changes_;
};

}  // namespace virelap
