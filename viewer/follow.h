// Follow mode's ride along a line of points: each step moves the target to
// the next point of the chosen line and the camera to the point the target
// just left; on stopping the view looks straight down on the current point.
#pragma once

#include <cstdint>

#include "model/line_points.h"
#include "viewer/scene.h"

namespace virelap {

// The chosen line of the "Lap Lines List": 0 the centre line, 1 to 6 the lap
// lines; any other item chooses none.
const PointLine* ChosenLine(const PointTables& points, int32_t itemIndex);

// The point after index on a ride of `last` points, back to 0 after the last.
int32_t NextFollowIndex(int32_t index, int32_t last);

// Target on point `ahead`, camera just above point `behind`. An index left
// from another track never reads past the point tables: then, or without a
// line, nothing moves.
void RideAlong(Scene& scene, const PointLine* line, int32_t behind, int32_t ahead);

// Target on point `index`, camera 1000 units above it; nothing moves without
// a line or for an index outside the tables.
void LookDownOn(Scene& scene, const PointLine* line, int32_t index);

}  // namespace virelap
