#include "tools/dump/run_dump.h"

#include <fstream>

#include "session/open_command.h"
#include "session/profile_csv.h"
#include "session/state.h"
#include "tools/dump/check_run.h"
#include "tools/dump/json_report.h"
#include "tools/dump/obj_writer.h"
#include "tools/dump/open_record.h"
#include "tools/dump/options.h"

namespace virelap::dump {

namespace {

bool WriteObjFile(const std::string& path, const Scene& scene, std::ostream& err) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        WriteObj(file, scene);
        file.close();
    }
    if (!file) {
        err << "error: cannot write " << path << std::endl;
        return false;
    }
    return true;
}

bool WriteProfileFile(const std::string& path, const State& state, std::ostream& err) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        WriteProfileCsv(file, MakeProfileTable(state));
        file.close();
    }
    if (!file) {
        err << "error: cannot write " << path << std::endl;
        return false;
    }
    return true;
}

}  // namespace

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

    // One state for all opens, as the window keeps it from one File > Open to the next.
    std::unique_ptr<State> state = MakeState();
    bool passed = false;
    if (options.check) {
        // The check's report takes the place of the log: stdout stays the check's alone.
        passed = RunCheck(options, *state, out, err);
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
            passed = result.Completed();
        }
        if (options.json) WriteJsonReport(out, opens, log, *state);
    }
    out.flush();
    const bool objWritten = !options.objPath || WriteObjFile(*options.objPath, state->scene, err);
    const bool profileWritten =
        !options.profilePath || WriteProfileFile(*options.profilePath, *state, err);
    return passed && objWritten && profileWritten ? kExitCompleted : kExitFailed;
}

}  // namespace virelap::dump
