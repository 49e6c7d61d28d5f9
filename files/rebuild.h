// The last stage of an open: empties the previous track's lines and builds
// the new track's.
#pragma once

#include "files/user_port.h"
#include "model/state.h"

namespace virelap {

void RebuildScene(State& state, UserPort& port);

}  // namespace virelap
