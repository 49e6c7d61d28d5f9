// File > Open of a chosen path, from the files to the finished scene. An open
// is all or nothing: one that ends early leaves the track, its lines, the
// camera, the ride and the progress as they were, and adds only the log lines
// and the message it returns. The file dialog belongs to the shell, before.
#pragma once

#include <string>

#include "session/open_result.h"
#include "session/state.h"

namespace virelap {

OpenResult OpenTrack(State& state, const std::string& path, const OpenOptions& options = {},
                     const TrackReadSink& read = {});

// The same track again after an edit: as OpenTrack, but a completed reload
// keeps the version it replaces as the previous one and says what changed
// from it, puts the camera and its target back where they were, and follow
// mode keeps its point where the new track still has it. OpenTrack forgets
// the previous version.
OpenResult ReloadTrack(State& state, const std::string& path, const OpenOptions& options = {},
                       const TrackReadSink& read = {});

}  // namespace virelap
