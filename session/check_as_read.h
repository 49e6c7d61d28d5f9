// The track check on the tables exactly as the files gave them: run from the
// open's TablesReadHook, before the rebuild adds boundary traces. The window
// runs it after every open with the default tolerances; virelap-dump --check
// with those of its command line.
#pragma once

#include "geometry/track_check.h"
#include "session/state.h"

namespace virelap {

TrackCheck CheckTablesAsRead(const State& read, const JoinTolerances& tolerances = {});

}  // namespace virelap
