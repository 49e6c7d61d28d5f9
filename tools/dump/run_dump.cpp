#include "tools/dump/run_dump.h"

#include "session/open_command.h"
#include "session/state.h"
#include "tools/dump/check_run.h"
#include "tools/dump/diff_run.h"
#include "tools/dump/dump_outputs.h"
#include "tools/dump/exit_status.h"
#include "tools/dump/json_report.h"
#include "tools/dump/library_check.h"
#include "tools/dump/open_record.h"
#include "tools/dump/options.h"

namespace virelap::dump {

int RunDump(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
            const Console& console) {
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
    if (options.recursive) return RunLibraryCheck(options, out, err, console);
    if (options.diff) return RunDiff(options, out, err);
    const DumpOutputs outputs(options);
    // Naming a track or lap file as an output is a wrong command line.
    if (!outputs.Allowed(err)) return kExitUsageError;

    // One state for all opens, as the window keeps it from one File > Open to
    // the next; the check shows no lines.
    const bool checks = options.check || options.checkLines;
    std::unique_ptr<State> state = checks ? MakeStateWithoutLines() : MakeState();
    int status = kExitCompleted;
    OpensCompleted completed;
    if (checks) {
        // The check's report takes the place of the log: stdout stays the check's alone.
        const CheckRun run = RunCheck(options, *state, out, err, console);
        status = run.Status;
        completed = {run.LastCompleted, run.AllCompleted};
    } else {
        completed.All = true;
        std::vector<OpenRecord> opens;
        LogLines log{""};  // the log starts with one empty line
        // Nothing here reports the joins.
        OpenOptions unmeasured;
        unmeasured.CheckJoins = false;
        unmeasured.CheckLines.reset();
        for (const std::string& path : options.paths) {
            const OpenResult result = OpenTrack(*state, path, unmeasured);
            if (options.json) {
                opens.push_back(RecordOpen(path, result));
                log.insert(log.end(), result.Log.begin(), result.Log.end());
            } else {
                EchoOpen(path, result, &out, &err);
            }
            completed.Last = result.Completed();
            completed.All = completed.All && completed.Last;
            if (!completed.Last) status = kExitOpenFailed;
        }
        if (options.json) WriteJsonReport(out, opens, log, *state);
    }
    out.flush();
    return WorstStatus(status, outputs.Write(*state, completed, err));
}

}  // namespace virelap::dump
