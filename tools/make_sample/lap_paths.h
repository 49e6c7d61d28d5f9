// The six lap paths of a circuit: the race line swinging from the outside to
// the apex and out again through every corner, the two passing lines beside
// it, the min and max race lines along the track's edges (each running off
// just beyond the outermost traces once a lap), and the pit line, which
// leaves the track along the main straight.
#pragma once

#include <vector>

#include "support/track_writer.h"
#include "tools/make_sample/circuit_geometry.h"
#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

writer::LapSet BuildLapPaths(const TrackPlan& plan, const std::vector<PlacedPiece>& placed);

}  // namespace virelap::sample
