#include "tools/dump/run_dump.h"

#include "session/open_command.h"
#include "session/state.h"
#include "tools/dump/check_run.h"
#include "tools/dump/dump_outputs.h"
#include "tools/dump/dump_port.h"
#include "tools/dump/json_report.h"
#include "tools/dump/options.h"

namespace virelap::dump {

int RunDump(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    const ParsedCommandLine parsed = ParseCommandLine(args);
    switch (parsed.action) {
        case ParsedCommandLine::Action::Help:
            out << UsageText();
            return kExitCompleted;
        case ParsedCommandLine::Action::UsageError:
            err << "virelap-dump: " << parsed.error << "\n\n" << UsageText();
            return kExitUsageError;
        case ParsedCommandLine::Action::Run:
            break;
    }
    const DumpOptions& options = parsed.options;
    const DumpOutputs outputs(options);
    if (!outputs.Allowed(err)) return kExitFailed;

    // One state for all opens, as the window keeps it from one File > Open to the next.
    std::unique_ptr<State> state = MakeState();
    // The check's report takes the place of the log: stdout stays the check's alone.
    const bool echoLog = !options.json && !options.check;
    DumpPort port(echoLog ? &out : nullptr, options.json ? nullptr : &err);
    bool passed = false;
    if (options.check) {
        passed = RunCheck(options, *state, port, out);
    } else {
        for (const std::string& path : options.paths) {
            port.BeginOpen(path);
            port.EndOpen(OpenTrack(*state, port) == OpenOutcome::Completed);
        }
        if (options.json) WriteJsonReport(out, port.Opens(), port.Log(), *state);
        passed = port.Opens().back().completed;
    }
    out.flush();
    const bool written = outputs.Write(*state, port.Opens().back().completed, err);
    return passed && written ? kExitCompleted : kExitFailed;
}

}  // namespace virelap::dump
