// What the line build needs of a loaded track and its lap files, checked
// before the scene is touched so that a refused track leaves the view as it was.
#pragma once

#include "files/stage.h"
#include "model/track.h"

namespace virelap {

StageResult CheckBuildLimits(const Track& track);

}  // namespace virelap
