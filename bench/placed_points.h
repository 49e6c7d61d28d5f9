// What a finished build placed, counted from the scene's lines.
#pragma once

#include <cstdint>

#include "viewer/scene.h"

namespace virelap::bench {

// Centre, lap and trace points together: every node of the track's lines
// but the closing node of the centre line and of each lap line.
inline int64_t PlacedPoints(const Scene& scene) {
    int64_t nodes = 0;
    for (const auto& line : scene.trackGroup.Lines)
        nodes += static_cast<int64_t>(line->Nodes().size());
    return nodes - 1 - kLapLineCount;
}

}  // namespace virelap::bench
