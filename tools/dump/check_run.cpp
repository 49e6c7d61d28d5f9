#include "tools/dump/check_run.h"

#include <optional>

#include "session/open_command.h"
#include "tools/dump/check_json.h"
#include "tools/dump/check_text.h"
#include "tools/dump/exit_status.h"
#include "tools/dump/line_check_json.h"
#include "tools/dump/line_check_text.h"

namespace virelap::dump {

namespace {

OpenOptions CheckOptions(const DumpOptions& options) {
    OpenOptions open;
    if (options.checkLines) {
        open.CheckJoins = false;
        open.CheckLines = options.lineCheck;
    } else {
        open.Tolerances = options.tolerances;
        open.CheckLines.reset();
    }
    return open;
}

// The report of one PATH that opened, or its JSON object; how many of its
// joins are open, or how many findings its lap lines have.
int Report(const DumpOptions& options, const std::string& path, const OpenResult& result,
           std::ostream& out) {
    if (options.checkLines) {
        const std::optional<LapLineCheck>& check = result.LineCheck;
        if (options.json) {
            WriteLineCheckJson(out, RecordOpen(path, result), check ? &*check : nullptr);
        } else if (check) {
            WriteLineCheckText(out, *check);
        }
        return check ? static_cast<int>(check->Findings.size()) : 0;
    }
    const std::optional<TrackCheck>& check = result.Check;
    if (options.json) {
        WriteCheckJson(out, RecordOpen(path, result), check ? &*check : nullptr,
                       options.tolerances);
    } else if (check) {
        WriteCheckText(out, *check);
    }
    return check ? check->OpenCount : 0;
}

}  // namespace

CheckRun RunCheck(const DumpOptions& options, State& state, std::ostream& out, std::ostream& err,
                  const Console& console) {
    const bool several = options.paths.size() > 1;
    const OpenOptions checked = CheckOptions(options);
    CheckRun run;
    for (size_t i = 0; i < options.paths.size(); ++i) {
        const std::string& path = options.paths[i];
        if (several && !options.json) {
            // Flushed so that a message on stderr follows the name of its PATH.
            out << (i > 0 ? "\n" : "") << "==> " << path << " <==" << std::endl;
        }
        const OpenResult result = OpenTrack(state, path, checked);
        const int failing = Report(options, path, result, out);
        if (!options.json && !result.Completed() && result.Message) {
            // Under its header the message is the PATH's report; a terminal
            // that shows both streams shows it once.
            const std::string line = ErrorLine(path, *result.Message);
            if (several) out << line << std::endl;
            if (!(several && console.outAndErrShared)) err << line << std::endl;
        }
        run.Status = WorstStatus(run.Status, CheckStatus(result.Completed(), failing));
        run.LastCompleted = result.Completed();
        run.AllCompleted = run.AllCompleted && run.LastCompleted;
    }
    return run;
}

}  // namespace virelap::dump
