#include "session/open_command.h"

#include <utility>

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
StageResult ReadTrackFile(Track& track, UserPort& port, const std::string& chosen) {
    const bool isArchive = ExtensionOf(track.TrackPath) == ".DAT";
    const std::string wanted = ChangeExtension(FileNamePart(track.TrackPath), ".TRK");
    track.TrackDataName = isArchive ? wanted + " in " + FileNamePart(chosen) : FileNamePart(chosen);

    InputFile file;
    // Linux tells letter cases apart: the file is opened under the name as chosen.
    if (auto end = CheckIo(port, file, file.Open(chosen))) return end;
    if (isArchive) {
        if (auto end = SeekDatMember(track, port, file, wanted, FileNamePart(chosen))) {
            return end;
        }
    }
    return ReadTrk(track, port, file);
}

// Everything an open reads and checks, into a track of its own.
StageResult ReadAndCheck(Track& track, UserPort& port, const std::string& chosen) {
    track.TrackPath = UpperCaseAscii(chosen);
    track.TrackFile = chosen;
    track.TrackFolder = FolderPart(chosen);
    if (auto end = ReadTrackFile(track, port, chosen)) return end;
    port.AddLogLine("TRK Loaded...");
    if (auto end = ReadLapFiles(track, port)) return end;
    return CheckBuildLimits(track, port);
}
}  // namespace

OpenOutcome OpenTrack(State& state, UserPort& port, const TablesReadHook& onTablesRead) {
    const std::optional<std::string> chosen = port.ChooseTrackFile();
    if (!chosen) return OpenOutcome::Cancelled;

    // The readers fill storage that nothing else reads; the track on screen is
    // replaced only once the new one has passed every check. Slots beyond the
    // new counts keep an earlier track's records, which nothing reads.
    std::unique_ptr<Track> next =
        state.spareTrack ? std::move(state.spareTrack) : std::make_unique<Track>();
    if (auto end = ReadAndCheck(*next, port, *chosen)) {
        state.spareTrack = std::move(next);
        return *end;
    }
    std::swap(state.track, next);
    state.spareTrack = std::move(next);

    if (onTablesRead) onTablesRead(state);
    RebuildScene(state, port);
    return OpenOutcome::Completed;
}

}  // namespace virelap
