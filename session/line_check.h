// The lap line check of the track on screen, over the points its last build
// placed: every completed open that asks for it runs it, and a shell runs it
// again when the user leaves a line out or changes the kink limit.
#pragma once

#include "geometry/lap_line_check.h"
#include "session/state.h"

namespace virelap {

LapLineCheck CheckLinesOnScreen(const State& state, const LapLineCheckOptions& options = {});

}  // namespace virelap
