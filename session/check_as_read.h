// The track check on the tables exactly as the files gave them, before the
// rebuild adds boundary traces: every completed open runs it, with the default
// tolerances in the window and with those of virelap-dump --check.
#pragma once

#include "geometry/track_check.h"
#include "model/track.h"

namespace virelap {

TrackCheck CheckTablesAsRead(const Track& read, const JoinTolerances& tolerances = {});

}  // namespace virelap
