// File > Open: from the file choice to the finished view. An open is all or
// nothing: one that ends early leaves the track, its lines, the camera, the
// ride and the progress bar as they were, and adds only what it said.
#pragma once

#include <functional>

#include "files/user_port.h"
#include "model/state.h"

namespace virelap {

enum class OpenOutcome {
    Cancelled,  // the user cancelled the dialog: nothing changed
    Refused,    // a file is not what the viewer expects: its message was shown
    IoFailed,   // a file operation failed: its I/O error report was shown
    Completed,  // the track was read and the scene rebuilt
};

// Called with the new track in the state, its tables exactly as the files gave
// them, once every check has passed and before the rebuild adds to them; the
// window passes none.
using TablesReadHook = std::function<void(const State&)>;

OpenOutcome Open1Click(State& state, UserPort& port, const TablesReadHook& onTablesRead = {});

}  // namespace virelap
