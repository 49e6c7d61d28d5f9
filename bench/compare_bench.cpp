// compare_largest: what a reload adds to the open on a largest track: the
// comparison with the version it replaced, the marks of what moved and the
// status line's words. The
// edit moves everything there is to compare: the whole track a metre along
// x, so that every segment and every line moves, and every record of Race.LP
// a metre to the side besides. (A longer straight would take this track's
// walk past its limits.)
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/largest_tracks.h"
#include "geometry/change_rows.h"
#include "session/open_command.h"
#include "session/previous_version.h"
#include "session/status_text.h"
#include "support/sample_edits.h"
#include "support/temp_folder.h"

namespace virelap::bench {

namespace {

void CompareLargest(benchmark::State& bench, const LargestTrack& track) {
    const writer::TempFolder folder;
    const std::filesystem::path from = std::filesystem::path(track.TrackPath).parent_path();
    writer::CopyFolder(from, folder.path());
    const std::filesystem::path edited = folder / std::filesystem::path(track.TrackPath).filename();
    writer::MoveTrack(edited, 19685);
    writer::ShiftLapRecords(folder / "Race.LP", 0, 9999, 1.0f);

    auto state = MakeState();
    const OpenResult before = OpenTrack(*state, track.TrackPath);
    const OpenResult after =
        before.Completed() ? ReloadTrack(*state, edited.string()) : OpenResult{};
    if (!after.Completed()) {
        const std::optional<UserMessage>& why = before.Completed() ? after.Message : before.Message;
        bench.SkipWithError(
            ("cannot open " + track.TrackPath + ": " + (why ? why->text : "")).c_str());
        return;
    }
    for (auto _ : bench) benchmark::DoNotOptimize(ChangeSummary(CompareWithPrevious(*state)));
    bench.counters["rows"] = static_cast<double>(ChangeRowCount(*state->previous.changes));
    bench.counters["moved_segments"] =
        static_cast<double>(state->previous.changes->MovedSegments.empty()
                                ? 0
                                : state->previous.changes->MovedSegments[0].Last -
                                      state->previous.changes->MovedSegments[0].First + 1);
}

[[maybe_unused]] const bool registered = [] {
    for (const LargestTrack& track : LargestTracks()) {
        benchmark::RegisterBenchmark(("compare_largest/" + track.Size).c_str(), CompareLargest,
                                     track)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace

}  // namespace virelap::bench
