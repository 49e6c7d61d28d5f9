// --check: each PATH opened in turn and its joins measured on the tables as
// the files gave them, before the rebuild adds boundary traces.
#pragma once

#include <ostream>

#include "session/state.h"
#include "tools/dump/dump_port.h"
#include "tools/dump/options.h"

namespace virelap::dump {

// True when every PATH was read and every join of each is closed.
bool RunCheck(const DumpOptions& options, State& state, DumpPort& port, std::ostream& out);

}  // namespace virelap::dump
