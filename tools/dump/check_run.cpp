#include "tools/dump/check_run.h"

#include <optional>

#include "session/check_as_read.h"
#include "session/open_command.h"
#include "tools/dump/check_json.h"
#include "tools/dump/check_text.h"

namespace virelap::dump {

bool RunCheck(const DumpOptions& options, State& state, DumpPort& port, std::ostream& out) {
    const bool several = options.paths.size() > 1;
    bool allClosed = true;
    for (size_t i = 0; i < options.paths.size(); ++i) {
        const std::string& path = options.paths[i];
        if (several && !options.json) {
            // Flushed so that a dialog on stderr follows the name of its PATH.
            out << (i > 0 ? "\n" : "") << "==> " << path << " <==" << std::endl;
        }
        std::optional<TrackCheck> check;
        const TablesReadHook measure = [&check, &options](const State& read) {
            check = CheckTablesAsRead(read, options.tolerances);
        };
        port.BeginOpen(path);
        port.EndOpen(OpenTrack(state, port, measure) == OpenOutcome::Completed);

        if (options.json) {
            WriteCheckJson(out, port.Opens().back(), check ? &*check : nullptr, options.tolerances);
        } else if (check) {
            WriteCheckText(out, *check);
        }
        allClosed = allClosed && check && check->OpenCount == 0;
    }
    return allClosed;
}

}  // namespace virelap::dump
