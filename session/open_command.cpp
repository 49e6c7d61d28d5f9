#include "session/open_command.h"

#include "files/dat_lookup.h"
#include "files/input_file.h"
#include "files/lap_reader.h"
#include "files/track_path.h"
#include "files/trk_reader.h"
#include "session/build_limits.h"
#include "session/rebuild.h"

namespace virelap {

namespace {
// The track file is open only inside this stage; it is closed on every way out.
StageResult ReadTrackFile(State& state, UserPort& port, const std::string& chosen) {
    const bool isArchive = ExtensionOf(state.TrackPath) == ".DAT";
    const std::string wanted = ChangeExtension(FileNamePart(state.TrackPath), ".TRK");
    state.TrackDataName = isArchive ? wanted + " in " + FileNamePart(chosen) : FileNamePart(chosen);

    InputFile file;
    // Linux tells letter cases apart: the file is opened under the name as chosen.
    if (auto end = CheckIo(port, file.Open(chosen))) return end;
    if (isArchive) {
        if (auto end = SeekDatMember(state, port, file, wanted, FileNamePart(chosen))) {
            return end;
        }
    }
    return ReadTrk(state, port, file);
}
}  // namespace

OpenOutcome OpenTrack(State& state, UserPort& port, const TablesReadHook& onTablesRead) {
    const std::optional<std::string> chosen = port.ChooseTrackFile();
    if (!chosen) return OpenOutcome::Cancelled;
    state.TrackPath = UpperCaseAscii(*chosen);
    state.TrackFolder = FolderPart(*chosen);

    if (auto end = ReadTrackFile(state, port, *chosen)) return *end;
    port.AddLogLine("TRK Loaded...");
    if (auto end = ReadLapFiles(state, port)) return *end;
    if (auto end = CheckBuildLimits(state, port)) return *end;
    if (onTablesRead) onTablesRead(state);
    RebuildScene(state, port);
    return OpenOutcome::Completed;
}

}  // namespace virelap
