// Placeholder until the open command lands.
#include "files/open_command.h"

namespace virelap {
OpenOutcome Open1Click(State&, UserPort& port) {
    (void)port.ChooseTrackFile();
    return OpenOutcome::Cancelled;
}
}  // namespace virelap
