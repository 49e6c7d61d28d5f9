#include "tools/dump/run_dump.h"

#include "session/open_command.h"
#include "session/state.h"
#include "tools/dump/check_run.h"
#include "tools/dump/diff_run.h"
#include "tools/dump/dump_outputs.h"
#include "tools/dump/json_report.h"
#include "tools/dump/open_record.h"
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
    if (options.diff) return RunDiff(options, out, err);
    const DumpOutputs outputs(options);
    if (!outputs.Allowed(err)) return kExitFailed;

    // One state for all opens, as the window keeps it from one File > Open to the next.
    std::unique_ptr<State> state = MakeState();
    bool passed = false;
    bool lastCompleted = false;
    if (options.check) {
        // The check's report takes the place of the log: stdout stays the check's alone.
        const CheckRun run = RunCheck(options, *state, out, err);
        passed = run.AllClosed;
        lastCompleted = run.LastCompleted;
    } else {
        std::vector<OpenRecord> opens;
        LogLines log{""};  // the log starts with one empty line
        for (const std::string& path : options.paths) {
            const OpenResult result = OpenTrack(*state, path);
            if (options.json) {
                opens.push_back(RecordOpen(path, result));
                log.insert(log.end(), result.Log.begin(), result.Log.end());
            } else {
                EchoOpen(result, &out, &err);
            }
            passed = lastCompleted = result.Completed();
        }
        if (options.json) WriteJsonReport(out, opens, log, *state);
    }
    out.flush();
    const bool written = outputs.Write(*state, lastCompleted, err);
    return passed && written ? kExitCompleted : kExitFailed;
}

}  // namespace virelap::dump
