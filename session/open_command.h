// File > Open: from the file choice to the finished view. An open is all or
// nothing: one that ends early leaves the track, its lines, the camera, the
// ride and the progress bar as they were, and adds only what it said.
#pragma once

#include <functional>

#include "files/open_outcome.h"
#include "files/user_port.h"
#include "session/state.h"

namespace virelap {

// Called with the new track in the state, its tables exactly as the files gave
// them, once every check has passed and before the rebuild adds to them; the
// window passes none.
using TablesReadHook = std::function<void(const State&)>;

OpenOutcome OpenTrack(State& state, UserPort& port, const TablesReadHook& onTablesRead = {});

}  // namespace virelap
