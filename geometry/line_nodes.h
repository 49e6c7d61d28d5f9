// Appending a point to a line of the build: the node takes the line's colour.
#pragma once

#include "model/line_points.h"
#include "model/node_lists.h"

namespace virelap {

inline void AppendNode(const NodeTarget& line, const TLinePoint& point) {
    if (line.Nodes == nullptr) return;
    NodeList& nodes = *line.Nodes;
    if (nodes.capacity() == 0) nodes.reserve(kMaxLineNodes);
    nodes.push_back({point.X, point.Y, point.Z, line.Color});
}

}  // namespace virelap
