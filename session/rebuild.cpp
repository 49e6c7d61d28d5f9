#include "session/rebuild.h"

#include <algorithm>
#include <string>

#include "geometry/geometry.h"
#include "viewer/line_fill.h"
#include "viewer/start_view.h"

namespace virelap {

namespace {
void ResetPooledLine(Line& line) {
    line.Visible = true;
    line.ClearNodes();
    line.VisibilityCulling = TVisibilityCulling::vcNone;
    line.NodesAspect = TLineNodesAspect::lnaInvisible;
}
}  // namespace

void RebuildScene(State& state, UserPort& port) {
    port.RepaintNow();
    // Every pooled line, also those beyond the new track's trace count; none
    // once the pools are released.
    for (Line* line : state.scene.LapLines) {
        if (line != nullptr) ResetPooledLine(*line);
    }
    for (Line* line : state.scene.TraceLines) {
        if (line != nullptr) ResetPooledLine(*line);
    }
    state.scene.CenterLine->ClearNodes();
    CleanTrack(state, port);
    BuildScene(state, port);
}

void CleanTrack(State& state, UserPort& port) {
    port.AddLogLine("Cleaning TRK");
    const int32_t before = state.track->Tables.TrkHeader.TraceCount;
    const BoundaryTraces added = AddBoundaryTraces(*state.track);
    // The view tells the added traces from the file's own: the max-side one
    // went in after the file's traces, the min-side one before them all.
    auto& marks = state.scene.BoundaryTraceLines;
    marks.reset();
    const int32_t maxSlot = before + (added.MinSide ? 1 : 0);
    if (added.MaxSide && maxSlot >= 0 && maxSlot < kTraceLineCount)
        marks.set(static_cast<size_t>(maxSlot));
    if (added.MinSide) marks.set(0);
    if (added.MaxSide) port.AddLogLine("Adding a Max-side Trace.");
    if (added.MinSide) port.AddLogLine("Adding a Min-side Trace.");
}

void BuildScene(State& state, UserPort& port) {
    Scene& scene = state.scene;
    LineFill fill(scene);
    const TrackBuild build = BuildTrackLines(*state.track, state.Points, fill.Targets());
    fill.Finish();
    state.ProgressBar1.Max = build.RecordCount;
    state.ProgressBar1.Position = build.Progress;

    state.FollowIndex = 0;
    state.FollowLast = std::min(build.Steps - 1, build.Placed);

    const TLinePoint& first = state.Points.CenterPoints()[0];
    PlaceStartView(scene, first);
    scene.RenderNow();
    scene.RenderNow();

    port.AddLogLine("Number Of LP Records (from file): " + std::to_string(build.RecordCount));
    port.AddLogLine("Number Of LP Records (plotted): " + std::to_string(build.Steps - 1));
}

}  // namespace virelap
