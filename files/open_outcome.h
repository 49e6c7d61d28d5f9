// How an open ends.
#pragma once

namespace virelap {

enum class OpenOutcome {
    Cancelled,  // the user cancelled the dialog: nothing changed
    Refused,    // a file is not what the viewer expects: its message was shown
    IoFailed,   // a file operation failed: its I/O error report was shown
    Completed,  // the track was read and the scene rebuilt
};

}  // namespace virelap
