// The nodes of a drawn line, and where the line build puts them: one node
// list per line with the colour the line takes. The scene's lines own the
// lists; the build only appends to them.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "model/color.h"
#include "model/lap_files.h"
#include "model/line_points.h"
#include "model/track_tables.h"

namespace virelap {

struct TLineNode {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    Rgba Color{};  // a copy of the line's NodeColor when the node was added; not drawn
};

using NodeList = std::vector<TLineNode>;

// Room for the longest line a track can give (one node per step plus the
// closing node), so that a build never reallocates.
inline constexpr size_t kMaxLineNodes = kMaxLinePoints + 1;

// One line to fill. Nodes is null for a line that no longer exists: what
// would go there is dropped.
struct NodeTarget {
    NodeList* Nodes = nullptr;
    Rgba Color{};
};

// Every line the build fills, by the index of its point table.
struct TrackLineTargets {
    NodeTarget Center;
    std::array<NodeTarget, kLapFileCount> Laps{};
    std::array<NodeTarget, kMaxTraces> Traces{};
};

}  // namespace virelap
