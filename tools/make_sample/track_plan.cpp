/*
 * Turns metres into the nearest whole track unit, with halves rounded away from zero.
 */
#include "tools/make_sample/track_plan.h"

#include <cmath>

namespace virelap::sample {

int32_t MetresToTrack(long double metres) {
    return static_cast<int32_t>(std::llround(metres * kTrackUnitsPerMetre<long double>));
}

}  // namespace virelap::sample
