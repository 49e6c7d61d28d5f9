/*
 * Guards and writes the output files of a run. The constructor gathers the input paths once;
 * Allowed tests the outputs against them before the opens, and Write hands the same list to
 * WriteOutputFile when the content is made. Refusals and failures go to err through SayNotWritten,
 * and Write also turns them into an exit status.
 */
#include "tools/dump/dump_outputs.h"

#include <optional>

#include "files/output_file.h"
#include "files/output_refusal.h"
#include "session/profile_csv.h"
#include "session/profile_table.h"
#include "session/track_inputs.h"
#include "tools/dump/exit_status.h"
#include "tools/dump/obj_writer.h"

namespace virelap::dump {

void SayNotWritten(const std::string& path, const std::string& reason, std::ostream& err) {
    err << "error: cannot write " << path << ": " << reason << std::endl;
}

// options is kept by reference, so it must outlive this object.
DumpOutputs::DumpOutputs(const DumpOptions& options) : options_(options) {
    for (const std::string& path : options.paths) {
        for (std::string& input : TrackInputPathsOf(path)) inputs_.push_back(std::move(input));
    }
}

// Goes on after a refusal, so that one run names both outputs when both are refused.
bool DumpOutputs::Allowed(std::ostream& err) const {
    bool allowed = true;
    for (const std::optional<std::string>& path : {options_.objPath, options_.profilePath}) {
        if (!path) continue;
        if (const std::optional<std::string> refused = OutputRefusal(*path, inputs_)) {
            SayNotWritten(*path, *refused, err);
            allowed = false;
        }
    }
    return allowed;
}

int DumpOutputs::Write(const State& state, OpensCompleted opens, std::ostream& err) const {
    const std::optional<std::string>& obj = options_.objPath;
    const std::optional<std::string>& profile = options_.profilePath;
    if (!opens.Last || !opens.All) {
        // The lines of an earlier track, or of none, would pass for the last
        // one's; and a script that sees the run fail must not find a FILE of
        // it beside the one that failed.
        const char* reason =
            opens.Last ? "an earlier open did not complete" : "the last open did not complete";
        for (const std::optional<std::string>& path : {obj, profile}) {
            if (path) SayNotWritten(*path, reason, err);
        }
        // With no output asked for this is kExitCompleted even after a failed open, so the caller
        // has to account for that failure itself.
        return obj || profile ? kExitOpenFailed : kExitCompleted;
    }
    int status = kExitCompleted;
    const auto write = [&](const std::string& path, const ContentWriter& content) {
        const OutputStatus written = WriteOutputFile(path, inputs_, content);
        if (written.ok()) return;
        SayNotWritten(path, written.Reason(), err);
        // Set on failure and not reset by a later success: if the first file fails and the second
        // is written, the result is still kExitNotWritten.
        status = kExitNotWritten;
    };
    if (obj) write(*obj, [&state](std::ostream& out) { WriteObj(out, state.scene); });
    if (profile) {
        write(*profile,
              [&state](std::ostream& out) { WriteProfileCsv(out, MakeProfileTable(state)); });
    }
    return status;
}

}  // namespace virelap::dump
