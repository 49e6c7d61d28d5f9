// What the line build needs of a loaded track and its lap files, checked
// before the scene is touched so that a refused track leaves the view as it was.
#pragma once

#include "files/stage.h"
#include "model/track.h"

namespace virelap {

inline constexpr float kMaxLapDLat = 100000.0f;  // scene units either side of the centre line
inline constexpr int32_t kMaxWalkSteps = 10000;
inline constexpr int32_t kMaxWalkRows = 10000;

StageResult CheckBuildLimits(const Track& track, UserPort& port);

}  // namespace virelap
