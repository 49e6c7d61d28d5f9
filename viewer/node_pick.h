// Which node of a drawn track line shows nearest to a pixel of the view: for
// a double-click that takes it as the target, or a readout under the cursor.
//
// The rule: the node of a drawn track line whose pixel lies nearest to the
// pixel, and within the radius of it; among nodes equally near, the one
// nearest to the camera, then the first in line order. Nodes outside the
// view's depth range are not seen and not picked. NodeChunks picks by it.
#pragma once

#include <cstddef>

#include "viewer/track_line_id.h"

namespace virelap {

struct PickedNode {
    TrackLineId Line;
    size_t Node = 0;        // index into the line's nodes
    double Distance = 0.0;  // pixels from the asked pixel to the node's
};

}  // namespace virelap
