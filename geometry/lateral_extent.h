// How far the track reaches to either side: its surfaces and the lap paths
// of the six lap files, with the centre line (0) always within.
#pragma once

#include <cstdint>

#include "model/track.h"

namespace virelap {

// Track units. A lap record counts one unit beyond its own DLat.
struct LateralExtent {
    int32_t Min = 0;
    int32_t Max = 0;
};

LateralExtent MeasureLateralExtent(const Track& track);

}  // namespace virelap
