// pick_largest: the node under the cursor on a largest track, once the view's
// nodes are projected, as every mouse move over a still view asks it;
// pick_largest_new_view: the same right after the camera moved, so the nodes
// are projected afresh first; pick_every_node: the same pick asking every
// node, as a double-click did before. The whole track is in view, 800 x 600.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "bench/largest_tracks.h"
#include "session/open_command.h"
#include "support/one_path_port.h"
#include "viewer/navigation.h"
#include "viewer/projected_nodes.h"
#include "viewer/view_fit.h"

namespace virelap::bench {

namespace {

constexpr ViewportSize kView{800, 600};
constexpr double kRadius = 6.0;

std::unique_ptr<State> WholeTrackInView(benchmark::State& bench, const LargestTrack& track) {
    auto state = MakeState();
    OnePathPort port(track.TrackPath);
    if (OpenTrack(*state, port) != OpenOutcome::Completed) {
        bench.SkipWithError(("cannot open " + track.TrackPath).c_str());
        return nullptr;
    }
    WholeTrack(state->scene, kView);
    // Tilted, as a view usually is.
    OrbitCamera(state->scene.GLCamera1, 30.0f, 20.0f);
    return state;
}

// Where the mouse passes: a circle about the middle of the view, over the track.
PixelPoint Cursor(size_t i) {
    const double a = static_cast<double>(i % 360) * 3.14159265358979 / 180.0;
    return {400.0 + 250.0 * std::cos(a), 300.0 + 180.0 * std::sin(a)};
}

ViewBasis BasisOf(const State& state) {
    return LookAtBasis(state.scene.GLCamera1).value_or(ViewBasis{});
}

void PickLargest(benchmark::State& bench, const LargestTrack& track) {
    auto state = WholeTrackInView(bench, track);
    if (state == nullptr) return;
    const ViewBasis basis = BasisOf(*state);
    ProjectedNodes nodes;
    nodes.Nearest(state->scene, basis, kView, Cursor(0), kRadius);
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : bench) {
        const auto picked = nodes.Nearest(state->scene, basis, kView, Cursor(i++), kRadius);
        found += picked.has_value() ? 1 : 0;
    }
    bench.counters["found"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(bench.iterations()));
}

void PickLargestNewView(benchmark::State& bench, const LargestTrack& track) {
    auto state = WholeTrackInView(bench, track);
    if (state == nullptr) return;
    ProjectedNodes nodes;
    size_t i = 0;
    for (auto _ : bench) {
        // One pixel of a drag, one way and back.
        OrbitCamera(state->scene.GLCamera1, 0.0f, i % 2 == 0 ? 1.0f : -1.0f);
        benchmark::DoNotOptimize(
            nodes.Nearest(state->scene, BasisOf(*state), kView, Cursor(i++), kRadius));
    }
}

void PickEveryNode(benchmark::State& bench, const LargestTrack& track) {
    auto state = WholeTrackInView(bench, track);
    if (state == nullptr) return;
    const ViewBasis basis = BasisOf(*state);
    size_t i = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(
            NearestDrawnNode(state->scene, basis, kView, Cursor(i++), kRadius));
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const LargestTrack& track : LargestTracks()) {
        benchmark::RegisterBenchmark(("pick_largest/" + track.Size).c_str(), PickLargest, track)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("pick_largest_new_view/" + track.Size).c_str(),
                                     PickLargestNewView, track)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("pick_every_node/" + track.Size).c_str(), PickEveryNode,
                                     track)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace

}  // namespace virelap::bench
