// The TRK file of a laid-out circuit: segment headers, the traces of every
// segment with their heights, and the surfaces across each segment.
#pragma once

#include <vector>

#include "support/track_writer.h"
#include "tools/make_sample/circuit_geometry.h"
#include "tools/make_sample/height_profile.h"
#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

writer::TrkFile AssembleTrk(const TrackPlan& plan, const std::vector<PlacedPiece>& placed,
                            const HeightProfile& heights);

}  // namespace virelap::sample
