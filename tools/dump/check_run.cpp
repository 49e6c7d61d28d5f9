#include "tools/dump/check_run.h"

#include <optional>

#include "session/open_command.h"
#include "tools/dump/check_json.h"
#include "tools/dump/check_text.h"
#include "tools/dump/exit_status.h"

namespace virelap::dump {

CheckRun RunCheck(const DumpOptions& options, State& state, std::ostream& out, std::ostream& err,
                  const Console& console) {
    const bool several = options.paths.size() > 1;
    CheckRun run;
    for (size_t i = 0; i < options.paths.size(); ++i) {
        const std::string& path = options.paths[i];
        if (several && !options.json) {
            // Flushed so that a message on stderr follows the name of its PATH.
            out << (i > 0 ? "\n" : "") << "==> " << path << " <==" << std::endl;
        }
        OpenOptions measured;
        measured.Tolerances = options.tolerances;
        const OpenResult result = OpenTrack(state, path, measured);
        const std::optional<TrackCheck>& check = result.Check;
        if (options.json) {
            WriteCheckJson(out, RecordOpen(path, result), check ? &*check : nullptr,
                           options.tolerances);
        } else if (check) {
            WriteCheckText(out, *check);
        } else if (result.Message) {
            // Under its header the message is the PATH's report; a terminal
            // that shows both streams shows it once.
            const std::string line = ErrorLine(path, *result.Message);
            if (several) out << line << std::endl;
            if (!(several && console.outAndErrShared)) err << line << std::endl;
        }
        run.Status =
            WorstStatus(run.Status, CheckStatus(check.has_value(), check ? check->OpenCount : 0));
        run.LastCompleted = result.Completed();
        run.AllCompleted = run.AllCompleted && run.LastCompleted;
    }
    return run;
}

}  // namespace virelap::dump
