/*
 * Carries a chosen path through reading, checking and building to a finished scene. ReadAndCheck
 * fills a track that is not on screen, and OpenVersion swaps it in only when every stage has
 * passed, then rebuilds the scene and runs the checks asked for. Up to three tracks circulate
 * between the screen, the previous version and the spare, so their storage is used again.
 * OpenTrack and ReloadTrack differ in what becomes of the replaced track, and a reload also
 * restores the view and compares the versions.
 */
#include "session/open_command.h"

#include <optional>
#include <utility>
#include <vector>

#include "files/dat_lookup.h"
#include "files/input_file.h"
#include "files/lap_file_lookup.h"
#include "files/track_path.h"
#include "files/trk_reader.h"
#include "files/zip_path.h"
#include "files/zip_track.h"
#include "session/build_limits.h"
#include "session/check_as_read.h"
#include "session/line_check.h"
#include "session/message_detail.h"
#include "session/previous_version.h"
#include "session/rebuild.h"
#include "viewer/join_marks.h"

namespace virelap {

namespace {
// The track file is open only inside this stage; it is closed on every way out.
StageResult ReadTrackFile(Track& track, const std::string& chosen, ZipTrack& zip) {
    const std::optional<ZipMemberPath> inZip = SplitZipMemberPath(chosen);
    const std::string name = FileNamePart(inZip ? inZip->Member : chosen);
    // Compares with capitals only, so TrackPath must already hold the upper-cased path;
    // ReadAndCheck sets it before this stage.
    const bool isArchive = ExtensionOf(track.TrackPath) == ".DAT";
    const std::string wanted = DatMemberName(name);
    track.TrackDataName = isArchive ? wanted + " in " + name : name;

    // Linux tells letter cases apart: the file (or member) is opened under the name as chosen.
    InputFile file;
    // For a zip, the archive has to be open before its member can be.
    if (inZip) {
        if (auto end = zip.Open(inZip->Archive)) return end;
        if (auto end = zip.OpenMember(inZip->Member, file)) return end;
    } else if (auto end = CheckIo(file, file.Open(chosen))) {
        return end;
    }
    if (isArchive) {
        if (auto end = SeekDatMember(track, file, wanted, name)) return end;
    }
    return ReadTrk(track, file);
}

// Everything an open reads and checks, into a track of its own.
StageResult ReadAndCheck(Track& track, const std::string& path,
                         const std::optional<FolderListing>& listing, OpenResult& result) {
    std::string chosen;
    if (auto end = TrackOfZip(path, chosen)) return end;
    track.TrackPath = UpperCaseAscii(chosen);
    track.TrackFile = chosen;
    track.TrackFolder = TrackFolderOf(chosen);
    // Declared here and not in ReadTrackFile because the lap files of a zipped track are listed
    // and read through the same open archive.
    ZipTrack zip;
    if (auto end = ReadTrackFile(track, chosen, zip)) return end;
    result.Log.push_back("TRK Loaded...");
    const bool inZip = SplitZipMemberPath(chosen).has_value();
    LapFilesRead laps =
        inZip ? ReadLapFiles(track, LapFileNamesIn(zip.Listing(track.TrackFolder)), &zip)
              : ReadLapFiles(track,
                             LapFileNamesIn(listing ? listing : ListFolder(track.TrackFolder)));
    // Added before the stop is looked at, so that an open ended by a lap file still returns the
    // lines logged up to there.
    result.Log.insert(result.Log.end(), laps.Log.begin(), laps.Log.end());
    if (laps.Stop) return laps.Stop;
    result.Summary.ShortLapFiles = std::move(laps.ShortFiles);
    return CheckBuildLimits(track);
}

// What a reload keeps of the view.
struct KeptView {
    // Copies the positions and the index, because the rebuild may change those in the state. It
    // must be made before the open starts.
    explicit KeptView(const State& state)
        : camera(state.scene.camera.Position),
          target(state.scene.target.Position),
          followIndex(state.FollowIndex) {}

    void Restore(State& state) const {
        state.scene.target.MoveTo(target.X, target.Y, target.Z);
        state.scene.camera.MoveTo(camera.X, camera.Y, camera.Z);
        // An index the new track no longer reaches is dropped, and the one the build left stays:
        // with FollowLast at 50, 49 is restored and 50 is not.
        if (followIndex < state.FollowLast) state.FollowIndex = followIndex;
    }

    TCoordinates camera;
    TCoordinates target;
    int32_t followIndex;
};

// What a reload does with the version on screen.
enum class Previous { Forget, Keep };

OpenResult OpenVersion(State& state, const std::string& path, const OpenOptions& options,
                       Previous previous, const TrackReadSink& read) {
    OpenResult result;
    // The readers fill storage that nothing else reads; the track on screen is
    // replaced only once the new one has passed every check. Slots beyond the
    // new counts keep an earlier track's records, which nothing reads.
    std::unique_ptr<Track> next =
        state.spareTrack ? std::move(state.spareTrack) : std::make_unique<Track>();
    if (StageResult end = ReadAndCheck(*next, path, options.Listing, result)) {
        // Puts the storage back for the next open; the track on screen has not been touched.
        state.spareTrack = std::move(next);
        result.Outcome = end->outcome;
        result.Message = std::move(end->message);
        result.Message->detail = MessageDetail(*result.Message, path);
        // The lap files may have been read, and short ones noted, before a later check ended the
        // open; the summary holds only for a completed one.
        result.Summary.ShortLapFiles.clear();
        return result;
    }
    // From here next holds the track that was on screen, or null if there was none.
    std::swap(state.track, next);
    if (previous == Previous::Keep) {
        // Has to come before RebuildScene: it swaps the nodes out of the lines on screen, which
        // the build then fills anew. Afterwards next holds the older previous track, or null on
        // the first reload after an open.
        KeepAsPrevious(state, next);
    } else {
        ForgetPreviousVersion(state);
    }
    if (next) state.spareTrack = std::move(next);
    if (read) read(*state.track);

    result.Outcome = OpenOutcome::Completed;
    // Measured before RebuildScene, which adds boundary traces to the tables; the line check
    // further down needs the points that build places, so it comes after.
    if (options.CheckJoins) result.Check = CheckTablesAsRead(*state.track, options.Tolerances);
    result.Summary.Segments = state.track->Tables.TrkHeader.SegmentCount;
    result.Summary.Records = state.track->LapFiles[0].RecordCount;
    const LogLines built = RebuildScene(state, options.Progress);
    result.Log.insert(result.Log.end(), built.begin(), built.end());
    if (options.CheckLines) result.LineCheck = CheckLinesOnScreen(state, *options.CheckLines);
    // Set even when no check ran: the empty list replaces the marks of the track shown before.
    state.scene.LineFindings.Set(result.LineCheck ? FindingMarksOf(state, *result.LineCheck)
                                                  : std::vector<JoinBar>{});
    state.scene.Joins.Set(result.Check ? BarsOf(*result.Check) : std::vector<JoinBar>{});
    return result;
}

}  // namespace

OpenResult OpenTrack(State& state, const std::string& path, const OpenOptions& options,
                     const TrackReadSink& read) {
    return OpenVersion(state, path, options, Previous::Forget, read);
}

OpenResult ReloadTrack(State& state, const std::string& path, const OpenOptions& options,
                       const TrackReadSink& read) {
    const KeptView kept(state);
    OpenResult result = OpenVersion(state, path, options, Previous::Keep, read);
    if (result.Completed()) {
        // Only after a completed open, since the build has placed the camera anew by then; a
        // reload that ended early never moved it.
        kept.Restore(state);
        // Needs both the kept lines and the newly built ones, so it can only run once OpenVersion
        // has returned.
        result.Changes = CompareWithPrevious(state);
    }
    return result;
}

}  // namespace virelap
