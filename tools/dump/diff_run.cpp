#include "tools/dump/diff_run.h"

#include "geometry/change_rows.h"
#include "session/open_command.h"
#include "session/state.h"
#include "tools/dump/diff_json.h"
#include "tools/dump/open_record.h"

namespace virelap::dump {

int RunDiff(const DumpOptions& options, std::ostream& out, std::ostream& err) {
    const auto& [oldPath, newPath] = *options.diff;
    std::unique_ptr<State> state = MakeState();
    const OpenResult before = OpenTrack(*state, oldPath);
    std::optional<OpenResult> after;
    if (before.Completed()) after = ReloadTrack(*state, newPath);

    const VersionChanges* changes = after && after->Changes ? &*after->Changes : nullptr;
    if (options.json) {
        WriteDiffJson(out, RecordOpen(oldPath, before),
                      after ? std::optional(RecordOpen(newPath, *after)) : std::nullopt, changes);
    } else {
        EchoOpen(before, nullptr, &err);
        if (after) EchoOpen(*after, nullptr, &err);
        if (changes != nullptr) {
            for (const ChangeRow& row : ChangeRows(*changes)) out << row.Text << '\n';
        }
    }
    if (changes == nullptr) return kExitNotOpened;
    return changes->Any() ? kExitChanged : kExitNothingChanged;
}

}  // namespace virelap::dump
