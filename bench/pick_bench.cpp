// pick_largest: the node under the cursor on a largest track, as every mouse
// move asks it, the cursor passing over the centre line; pick_largest_new_view:
// the same with the camera moved before each pick, as while the user orbits;
// pick_largest_low_view: the same seen from just above the road, looking along
// it, where the cursor's line of sight passes over many lines at once;
// pick_every_node: the same pick asking every node, as a double-click did
// before. The whole track is in view, 800 x 600, but for the low view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/largest_tracks.h"
#include "session/open_command.h"
#include "support/picking/every_node_pick.h"
#include "viewer/navigation.h"
#include "viewer/node_chunks.h"
#include "viewer/view_fit.h"

namespace virelap::bench {

namespace {

constexpr ViewportSize kView{800, 600};
constexpr double kRadius = 6.0;

std::unique_ptr<State> WholeTrackInView(benchmark::State& bench, const LargestTrack& track) {
    auto state = MakeState();
    if (!OpenTrack(*state, track.TrackPath).Completed()) {
        bench.SkipWithError(("cannot open " + track.TrackPath).c_str());
        return nullptr;
    }
    WholeTrack(state->scene, kView);
    // Tilted, as a view usually is.
    OrbitCamera(state->scene.camera, 30.0f, 20.0f);
    return state;
}

ViewBasis BasisOf(const State& state) {
    return LookAtBasis(state.scene.camera).value_or(ViewBasis{});
}

// Where the mouse passes: near the pixels of the centre line's nodes, a
// pixel and a half to the right and one up.
std::vector<PixelPoint> CursorOverCenterLine(const State& state, size_t first, size_t count) {
    const ViewProjector projector(state.scene.camera, BasisOf(state), kView);
    const auto& nodes = state.scene.CenterLine()->Nodes();
    std::vector<PixelPoint> cursor;
    const size_t step = std::max<size_t>(count / 360, 1);
    for (size_t i = first; i < std::min(first + count, nodes.size()); i += step) {
        const auto at = projector.Pixel(nodes[i].X, nodes[i].Y, nodes[i].Z);
        if (at && at->x >= 0 && at->x <= kView.Width && at->y >= 0 && at->y <= kView.Height) {
            cursor.push_back({at->x + 1.5, at->y - 1.0});
        }
    }
    return cursor;
}

// Picks along the cursor; between picks, change(i) may move the camera.
template <typename Change>
void PickAlong(benchmark::State& bench, State& state, const std::vector<PixelPoint>& cursor,
               Change change) {
    if (cursor.empty()) {
        bench.SkipWithError("the centre line is not in view");
        return;
    }
    NodeChunks nodes;
    nodes.Nearest(state.scene, BasisOf(state), kView, cursor[0], kRadius);
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : bench) {
        change(i);
        const auto picked =
            nodes.Nearest(state.scene, BasisOf(state), kView, cursor[i % cursor.size()], kRadius);
        found += picked.has_value() ? 1 : 0;
        ++i;
    }
    bench.counters["found"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(bench.iterations()));
}

void PickLargest(benchmark::State& bench, const LargestTrack& track) {
    auto state = WholeTrackInView(bench, track);
    if (state == nullptr) return;
    const auto cursor = CursorOverCenterLine(*state, 0, state->scene.CenterLine()->Nodes().size());
    PickAlong(bench, *state, cursor, [](size_t) {});
}

void PickLargestNewView(benchmark::State& bench, const LargestTrack& track) {
    auto state = WholeTrackInView(bench, track);
    if (state == nullptr) return;
    const auto cursor = CursorOverCenterLine(*state, 0, state->scene.CenterLine()->Nodes().size());
    Camera& camera = state->scene.camera;
    // One pixel of a drag, one way and back.
    PickAlong(bench, *state, cursor,
              [&](size_t i) { OrbitCamera(camera, 0.0f, i % 2 == 0 ? 1.0f : -1.0f); });
}

void PickLargestLowView(benchmark::State& bench, const LargestTrack& track) {
    auto state = WholeTrackInView(bench, track);
    if (state == nullptr) return;
    // 5 m above a node of the centre line, looking at the one 300 nodes on.
    const auto& nodes = state->scene.CenterLine()->Nodes();
    const TLineNode& from = nodes[nodes.size() / 3];
    const TLineNode& to = nodes[nodes.size() / 3 + 300];
    state->scene.target.MoveTo(to.X, to.Y, to.Z);
    state->scene.camera.MoveTo(from.X, from.Y, from.Z + 5.0f);
    const auto cursor = CursorOverCenterLine(*state, nodes.size() / 3, 600);
    PickAlong(bench, *state, cursor, [](size_t) {});
}

void PickEveryNode(benchmark::State& bench, const LargestTrack& track) {
    auto state = WholeTrackInView(bench, track);
    if (state == nullptr) return;
    const ViewBasis basis = BasisOf(*state);
    const auto cursor = CursorOverCenterLine(*state, 0, state->scene.CenterLine()->Nodes().size());
    if (cursor.empty()) {
        bench.SkipWithError("the centre line is not in view");
        return;
    }
    size_t i = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(
            NearestDrawnNode(state->scene, basis, kView, cursor[i++ % cursor.size()], kRadius));
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const LargestTrack& track : LargestTracks()) {
        benchmark::RegisterBenchmark(("pick_largest/" + track.Size).c_str(), PickLargest, track)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("pick_largest_new_view/" + track.Size).c_str(),
                                     PickLargestNewView, track)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("pick_largest_low_view/" + track.Size).c_str(),
                                     PickLargestLowView, track)
            ->Unit(benchmark::kMicrosecond)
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
