// File > Open: from the file choice to the finished view.
#pragma once

#include "files/user_port.h"
#include "model/state.h"

namespace virelap {

enum class OpenOutcome {
    Cancelled,  // the user cancelled the dialog: nothing changed
    Refused,    // a file is not what the viewer expects: its message was shown
    IoFailed,   // a file operation failed: its I/O error report was shown
    Completed,  // the track was read and the scene rebuilt
};

OpenOutcome Open1Click(State& state, UserPort& port);

}  // namespace virelap
