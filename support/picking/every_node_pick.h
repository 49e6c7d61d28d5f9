// The pick of the node under the cursor by projecting every node of every
// drawn line: slow, and plainly right. The view's own pick (NodeChunks) must
// give the same answer; tests and the benchmarks compare the two.
#pragma once

#include <optional>

#include "viewer/node_pick.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap {

std::optional<PickedNode> NearestDrawnNode(const Scene& scene, const ViewBasis& basis,
                                           ViewportSize size, PixelPoint pixel, double radius);

}  // namespace virelap
