// Turns a sketched layout into the integers of a closed circuit: arcs cut into
// short turns, their angles made to add up to one full turn, and three of the
// straights lengthened or shortened until the lap ends where it began and its
// length is a whole number of lap-path steps.
#pragma once

#include "tools/make_sample/layout.h"
#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

// Throws std::runtime_error for a layout that cannot be closed.
TrackPlan PlanFromLayout(const CircuitLayout& layout);

}  // namespace virelap::sample
