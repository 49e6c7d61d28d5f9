/*
 * Replaces the lines in the scene with those of the track in state.track. RebuildScene empties the
 * lines, then CleanTrack adds boundary traces to the track itself, and BuildScene draws from the
 * result. That order matters, since traces added after the build would not be among the lines it
 * made.
 */
#include "session/rebuild.h"

#include <algorithm>
#include <string>

#include "geometry/geometry.h"
#include "geometry/lap_line_check.h"
#include "geometry/lap_line_rows.h"
#include "viewer/line_fill.h"
#include "viewer/start_view.h"

namespace virelap {

namespace {
// The line object stays in its pool. Visibility and marks are reset along with the nodes, so
// nothing set for the previous track carries over.
void ResetPooledLine(Line& line) {
    line.Visible = true;
    line.ClearNodes();
    line.Marks = NodeMarks::None;
}
}  // namespace

LogLines RebuildScene(State& state, const BuildProgressSink& progress) {
    // Every pooled line, also those beyond the new track's trace count; none
    // once the pools are released.
    for (Line* line : state.scene.LapLines()) {
        if (line != nullptr) ResetPooledLine(*line);
    }
    for (Line* line : state.scene.TraceLines()) {
        if (line != nullptr) ResetPooledLine(*line);
    }
    state.scene.CenterLine()->ClearNodes();
    LogLines log = CleanTrack(state);
    const LogLines built = BuildScene(state, progress);
    log.insert(log.end(), built.begin(), built.end());
    return log;
}

LogLines CleanTrack(State& state) {
    LogLines log{"Cleaning TRK"};
    // Read before the traces are added, because the slots below are counted from the file's own
    // traces.
    const int32_t before = state.track->Tables.TrkHeader.TraceCount;
    const BoundaryTraces added = AddBoundaryTraces(*state.track);
    state.boundaryTraces = added;
    // The view tells the added traces from the file's own: the max-side one
    // went in after the file's traces, the min-side one before them all.
    auto& marks = state.scene.BoundaryTraceLines;
    marks.reset();
    // With 4 traces in the file, a max-side trace lands in slot 4, or in slot 5 when a min-side
    // one has moved them all up by one.
    const int32_t maxSlot = before + (added.MinSide ? 1 : 0);
    if (added.MaxSide && maxSlot >= 0 && maxSlot < kTraceLineCount)
        marks.set(static_cast<size_t>(maxSlot));
    if (added.MinSide) marks.set(0);
    auto& reasons = state.scene.BoundaryTraceReasons;
    reasons.fill({});
    for (const BoundaryTraceReason& reason : BoundaryTraceReasons(*state.track, added)) {
        const int32_t slot = reason.Side == RoadSide::Min ? 0 : maxSlot;
        if (slot >= 0 && slot < kTraceLineCount)
            reasons[static_cast<size_t>(slot)] = BoundaryReasonText(reason);
    }
    if (added.MaxSide) log.push_back("Adding a Max-side Trace.");
    if (added.MinSide) log.push_back("Adding a Min-side Trace.");
    return log;
}

LogLines BuildScene(State& state, const BuildProgressSink& progress) {
    Scene& scene = state.scene;
    LineFill fill(scene);
    const TrackBuild build = BuildTrackLines(*state.track, state.Points, fill.Targets(), progress);
    fill.Finish();
    state.progress.Max = build.RecordCount;
    state.progress.Position = build.Progress;

    // An index left from a longer track could lie beyond the new FollowLast.
    state.FollowIndex = 0;
    state.FollowLast = std::min(build.Steps - 1, build.Placed);

    // Needs the first centre point, so it comes after the build has filled the points.
    PlaceStartView(scene, state.Points.CenterPoints()[0]);

    return {"Number Of LP Records (from file): " + std::to_string(build.RecordCount),
            "Number Of LP Records (plotted): " + std::to_string(build.Steps - 1)};
}

}  // namespace virelap
