// --check: each PATH opened in turn and its joins measured on the tables as
// the files gave them, before the rebuild adds boundary traces.
#pragma once

#include <ostream>

#include "session/state.h"
#include "tools/dump/open_record.h"
#include "tools/dump/options.h"

namespace virelap::dump {

struct CheckRun {
    bool AllClosed = true;  // every PATH was read and every join of each is closed
    bool LastCompleted = false;
};

// Without --json, a message of a PATH that cannot be read goes to err.
CheckRun RunCheck(const DumpOptions& options, State& state, std::ostream& out, std::ostream& err);

}  // namespace virelap::dump
