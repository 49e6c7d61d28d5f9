// The centre and lap points of one step, for the samplers and the driver,
// which need to know whether the step placed any.
#pragma once

#include <cstdint>

#include "model/line_points.h"
#include "model/node_lists.h"
#include "model/track.h"

namespace virelap {

// The centre and lap points of one step; true when it placed them. A step
// numbered at or beyond the first lap file's records has no lap records and
// places nothing.
bool PlaceStepPoints(const Track& track, PointTables& points, const TrackLineTargets& lines,
                     int32_t StepIndex, int32_t StepRow, int32_t ArcCenterX, int32_t ArcCenterY,
                     int32_t CenterRadius, int32_t Mode);

}  // namespace virelap
