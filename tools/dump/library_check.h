// --check --recursive: every track under the folders given, checked side by
// side on every core the process may run on, each worker with a state of its
// own that it keeps from one track to the next.
#pragma once

#include <ostream>

#include "tools/dump/console.h"
#include "tools/dump/options.h"

namespace virelap::dump {

// The cores this process may run on.
unsigned UsableCores();

// Prints the report on out (a progress line on err while it runs, when err
// is a terminal, and each error line there after it); returns the exit status.
int RunLibraryCheck(const DumpOptions& options, std::ostream& out, std::ostream& err,
                    const Console& console);

}  // namespace virelap::dump
