// How far the track reaches to either side: its surfaces and the lap paths
// of the six lap files, with the centre line (0) always within.
#pragma once

#include <cstdint>

#include "model/track.h"

namespace virelap {

// What set one side of the extent: the first surface edge or lap record that
// reached the farthest, or the centre line where nothing reached beyond it.
struct ExtentSource {
    enum class Kind : uint8_t { CentreLine, Surface, LapRecord };
    Kind What = Kind::CentreLine;
    int32_t Owner = 0;  // a surface's segment; a record's lap file (the order of LapFileNames)
    int32_t Index = 0;  // the surface within its segment; the record's number
    int32_t DLat = 0;   // track units: the edge, or the record's rounded DLat
};

// Track units. A lap record counts one unit beyond its own DLat.
struct LateralExtent {
    int32_t Min = 0;
    int32_t Max = 0;
    ExtentSource MinSource;
    ExtentSource MaxSource;
};

LateralExtent MeasureLateralExtent(const Track& track);

}  // namespace virelap
