// What virelap-dump knows of where its output goes, for what a terminal
// should and should not show.
#pragma once

namespace virelap::dump {

struct Console {
    // stderr is a terminal: a progress line may be drawn there, and drawn over.
    bool errIsTerminal = false;
    // stdout and stderr reach one place (one terminal, or 2>&1): a line meant
    // for both is written once, on stdout.
    bool outAndErrShared = false;
};

// The console of this process, from its descriptors 1 and 2.
Console ProcessConsole();

}  // namespace virelap::dump
