// --check and --check-lines: each PATH opened in turn and reported on, its
// joins measured on the tables as the files gave them (before the rebuild
// adds boundary traces), or its lap lines judged over the points it built.
#pragma once

#include <ostream>

#include "session/state.h"
#include "tools/dump/console.h"
#include "tools/dump/open_record.h"
#include "tools/dump/options.h"

namespace virelap::dump {

struct CheckRun {
    int Status = 0;  // of the exit statuses, the worst of the PATHs
    bool LastCompleted = false;
    bool AllCompleted = true;
};

// Without --json, the message of a PATH that cannot be read goes to err, and
// with several PATHs also under its header on out, as its report.
CheckRun RunCheck(const DumpOptions& options, State& state, std::ostream& out, std::ostream& err,
                  const Console& console);

}  // namespace virelap::dump
