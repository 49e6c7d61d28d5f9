// The last stage of an open: empties the previous track's lines, adds the
// boundary traces and builds the new track's lines into the scene.
#pragma once

#include "files/user_port.h"
#include "session/state.h"

namespace virelap {

void RebuildScene(State& state, UserPort& port);

// "Cleaning TRK": AddBoundaryTraces, with a log line for each trace added.
void CleanTrack(State& state, UserPort& port);

// BuildTrackLines into the scene's lines; then the progress bar, follow mode
// from the first point, target and camera over the start, two frames and
// the record counts in the log.
void BuildScene(State& state, UserPort& port);

}  // namespace virelap
