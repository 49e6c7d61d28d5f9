// --diff OLD NEW: OLD opened as File > Open does, NEW as the reload after an
// edit, and what changed from one to the other said as the viewer says it.
#pragma once

#include <ostream>

#include "tools/dump/options.h"

namespace virelap::dump {

constexpr int kExitNothingChanged = 0;
constexpr int kExitChanged = 1;
constexpr int kExitNotOpened = 3;  // OLD or NEW does not open

// Without --json one line per change to out, and a message of a track that
// does not open to err as "error: TEXT".
int RunDiff(const DumpOptions& options, std::ostream& out, std::ostream& err);

}  // namespace virelap::dump
