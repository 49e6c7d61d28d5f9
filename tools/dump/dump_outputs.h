// The files virelap-dump writes after its opens, --obj and --profile: never
// one of the files it reads, and only when every open completed, so that a
// run that exits with kExitOpenFailed has written none of them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "session/state.h"
#include "tools/dump/options.h"

namespace virelap::dump {

// "error: cannot write PATH: REASON", for a FILE or for standard output.
void SayNotWritten(const std::string& path, const std::string& reason, std::ostream& err);

// Of the opens of a run: whether the last one, and whether every one, completed.
struct OpensCompleted {
    bool Last = false;
    bool All = false;
};

class DumpOutputs {
  public:
    // The files read are every PATH and the lap files beside it.
    explicit DumpOutputs(const DumpOptions& options);

    // Before any open: false, with "error: cannot write FILE: REASON" on err
    // for each, when an output is a track or lap file.
    bool Allowed(std::ostream& err) const;
    // Writes each output whole, or says on err why not; nothing when an open
    // did not complete. The exit status: kExitNotWritten when a write failed,
    // kExitOpenFailed when an open did not complete.
    int Write(const State& state, OpensCompleted opens, std::ostream& err) const;

  private:
    const DumpOptions& options_;
    std::vector<std::string> inputs_;
};

}  // namespace virelap::dump
