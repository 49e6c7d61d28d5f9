#include "tools/dump/dump_outputs.h"

#include <optional>

#include "files/output_file.h"
#include "files/output_refusal.h"
#include "session/profile_csv.h"
#include "session/profile_table.h"
#include "session/track_inputs.h"
#include "tools/dump/obj_writer.h"

namespace virelap::dump {

namespace {

void SayNotWritten(const std::string& path, const std::string& reason, std::ostream& err) {
    err << "error: cannot write " << path << ": " << reason << std::endl;
}

}  // namespace

DumpOutputs::DumpOutputs(const DumpOptions& options) : options_(options) {
    for (const std::string& path : options.paths) {
        for (std::string& input : TrackInputPathsOf(path)) inputs_.push_back(std::move(input));
    }
}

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

bool DumpOutputs::Write(const State& state, bool lastOpenCompleted, std::ostream& err) const {
    // The lines of an earlier track, or of none, would pass for the last one's.
    const auto write = [&](const std::string& path, const ContentWriter& content) {
        const OutputStatus status = lastOpenCompleted
                                        ? WriteOutputFile(path, inputs_, content)
                                        : OutputStatus::Failed("the last open did not complete");
        if (!status.ok()) SayNotWritten(path, status.Reason(), err);
        return status.ok();
    };
    bool written = true;
    if (options_.objPath) {
        written =
            write(*options_.objPath, [&state](std::ostream& out) { WriteObj(out, state.scene); }) &&
            written;
    }
    if (options_.profilePath) {
        written =
            write(*options_.profilePath,
                  [&state](std::ostream& out) { WriteProfileCsv(out, MakeProfileTable(state)); }) &&
            written;
    }
    return written;
}

}  // namespace virelap::dump
