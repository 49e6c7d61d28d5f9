// The last stage of an open: empties the previous track's lines, adds the
// boundary traces and builds the new track's lines into the scene. Each step
// returns the log lines it adds.
#pragma once

#include "geometry/geometry.h"
#include "session/open_result.h"
#include "session/state.h"

namespace virelap {

LogLines RebuildScene(State& state, const BuildProgressSink& progress = {});

// "Cleaning TRK": AddBoundaryTraces, with a log line for each trace added.
LogLines CleanTrack(State& state);

// BuildTrackLines into the scene's lines; then the build's progress, follow
// mode from the first point, target and camera over the start, and the
// record counts in the log.
LogLines BuildScene(State& state, const BuildProgressSink& progress = {});

}  // namespace virelap
