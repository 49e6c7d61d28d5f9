/*
 * Opens OLD and then reloads NEW into the same State, and reports the changes that the reload
 * hands back. The reload is tried only after OLD completed, and its result feeds either the JSON
 * object or the text lines.
 */
#include "tools/dump/diff_run.h"

#include "geometry/change_rows.h"
#include "session/open_command.h"
#include "session/state.h"
#include "tools/dump/diff_json.h"
#include "tools/dump/exit_status.h"
#include "tools/dump/open_record.h"

namespace virelap::dump {

int RunDiff(const DumpOptions& options, std::ostream& out, std::ostream& err) {
    const auto& [oldPath, newPath] = *options.diff;
    std::unique_ptr<State> state = MakeState();
    // The comparison is the whole report: no join is checked.
    OpenOptions unchecked;
    unchecked.CheckJoins = false;
    unchecked.CheckLines.reset();
    const OpenResult before = OpenTrack(*state, oldPath, unchecked);
    std::optional<OpenResult> after;
    if (before.Completed()) after = ReloadTrack(*state, newPath, unchecked);

    // Points into after, which must stay alive and unchanged until the exit status is chosen.
    const VersionChanges* changes = after && after->Changes ? &*after->Changes : nullptr;
    if (options.json) {
        WriteDiffJson(out, RecordOpen(oldPath, before),
                      after ? std::optional(RecordOpen(newPath, *after)) : std::nullopt, changes);
    } else {
        EchoOpen(oldPath, before, nullptr, &err);
        if (after) EchoOpen(newPath, *after, nullptr, &err);
        if (changes != nullptr) {
            for (const ChangeRow& row : ChangeRows(*changes)) out << row.Text << '\n';
        }
    }
    // Null covers both failures: OLD did not complete, so NEW was not tried, or the reload gave no
    // changes.
    if (changes == nullptr) return kExitOpenFailed;
    return changes->Any() ? kExitChanged : kExitCompleted;
}

}  // namespace virelap::dump
