#include "tools/dump/check_run.h"

#include <optional>

#include "session/open_command.h"
#include "tools/dump/check_json.h"
#include "tools/dump/check_text.h"

namespace virelap::dump {

CheckRun RunCheck(const DumpOptions& options, State& state, std::ostream& out, std::ostream& err) {
    const bool several = options.paths.size() > 1;
    CheckRun run;
    for (size_t i = 0; i < options.paths.size(); ++i) {
        const std::string& path = options.paths[i];
        if (several && !options.json) {
            // Flushed so that a dialog on stderr follows the name of its PATH.
            out << (i > 0 ? "\n" : "") << "==> " << path << " <==" << std::endl;
        }
        OpenOptions measured;
        measured.Tolerances = options.tolerances;
        const OpenResult result = OpenTrack(state, path, measured);
        const std::optional<TrackCheck>& check = result.Check;
        if (options.json) {
            WriteCheckJson(out, RecordOpen(path, result), check ? &*check : nullptr,
                           options.tolerances);
        } else {
            EchoOpen(result, nullptr, &err);
            if (check) WriteCheckText(out, *check);
        }
        run.AllClosed = run.AllClosed && check && check->OpenCount == 0;
        run.LastCompleted = result.Completed();
    }
    return run;
}

}  // namespace virelap::dump
