// --diff OLD NEW: OLD opened as File > Open does, NEW as the reload after an
// edit, and what changed from one to the other said as the viewer says it.
#pragma once

#include <ostream>

#include "tools/dump/options.h"

namespace virelap::dump {

// Without --json one line per change to out, and a message of a track that
// does not open to err as its error line. Exits kExitCompleted when nothing
// changed, kExitChanged when something did, kExitOpenFailed when OLD or NEW
// does not open.
int RunDiff(const DumpOptions& options, std::ostream& out, std::ostream& err);

}  // namespace virelap::dump
