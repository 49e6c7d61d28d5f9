// Appending a point to a scene line: the line takes the colour first, so the
// node carries the colour set just before it.
#pragma once

#include "model/line_points.h"
#include "viewer/line.h"

namespace virelap {

inline void AppendNode(Line& line, const Rgba& color, const TLinePoint& point) {
    line.NodeColor = color;
    line.LineColor = color;
    line.AddNode(point.X, point.Y, point.Z);
}

}  // namespace virelap
