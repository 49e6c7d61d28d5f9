// Copies of a sample whose race line a builder got wrong, for the lap line
// check's tests and pictures: one record pushed sideways, or a run of
// records off the road. Both lie on the longest straight after the first.
#pragma once

#include "tools/make_sample/track_build.h"

namespace virelap::sample {

void EditLaps(BuiltTrack& built, int32_t recordCount, LapEdit edit);

}  // namespace virelap::sample
