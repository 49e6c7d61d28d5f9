// build_series: the line build alone on the 250x16 layout walked with 1000,
// 2500, 5000 and 10000 lap-path records; the time per point placed (centre,
// lap and trace points together) should not grow with the size.
#include <benchmark/benchmark.h>

#include "bench/largest_tracks.h"
#include "bench/placed_points.h"
#include "session/open_command.h"
#include "session/rebuild.h"

namespace virelap::bench {

namespace {

void EmptyTrackLines(Scene& scene) {
    for (const auto& line : scene.trackGroup.Lines) line->ClearNodes();
}

void BuildSeries(benchmark::State& bench, const LargestTrack& track, int32_t records) {
    auto state = MakeState();
    if (!OpenTrack(*state, track.TrackPath).Completed()) {
        bench.SkipWithError(("cannot open " + track.TrackPath).c_str());
        return;
    }
    // The same layout and boundary traces, walked in fewer steps: the step
    // length grows as the first lap file's count shrinks.
    for (TLapFile& file : state->track->LapFiles) file.RecordCount = records;
    for (auto _ : bench) {
        EmptyTrackLines(state->scene);
        BuildScene(*state);
    }
    bench.counters["points"] = static_cast<double>(PlacedPoints(state->scene));
}

[[maybe_unused]] const bool registered = [] {
    for (const LargestTrack& track : LargestTracks()) {
        for (int32_t records : {1000, 2500, 5000, 10000}) {
            const std::string name = "build_series/" + track.Size + "/" + std::to_string(records);
            benchmark::RegisterBenchmark(name.c_str(), BuildSeries, track, records)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

}  // namespace

}  // namespace virelap::bench
