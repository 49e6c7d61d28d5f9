#include <algorithm>
#include <string>

#include "geometry/geometry.h"
#include "geometry/line_nodes.h"
#include "geometry/point_extent.h"
#include "geometry/segment_sampler.h"
#include "geometry/track_walk.h"
#include "viewer/palette.h"

namespace virelap {

namespace {

void PlaceAt(SceneObject& object, const TLinePoint& point, float z) {
    object.Position.X = point.X;
    object.Position.Y = point.Y;
    object.Position.Z = z;
    object.NotifyChange();
}

}  // namespace

void BuildTrackLines(State& state, UserPort& port) {
    const int32_t recordCount = state.track->LapFiles[0].RecordCount;
    state.ProgressBar1.Max = recordCount;
    state.ProgressBar1.Position = 0;
    // Points this build does not place must read as zero, not as an earlier track's.
    const TraceExtent before = BeginPointTables(state);

    int32_t NodeIndex = 0;
    const int32_t StepLength =
        recordCount == 0 ? 0 : WrapDiv(state.track->Tables.TrkHeader.TrackLength, recordCount);
    // The whole walk is planned first, then written table by table.
    SamplePlan plan;
    plan.RowSets.reserve(kMaxLinePoints);
    plan.Steps.reserve(kMaxLinePoints);
    // The open command refuses walks beyond the tables; the limit only keeps
    // any other walk finite.
    const int32_t StepIndex = WalkTrack(
        state.track->Tables, StepLength, kMaxLinePoints,
        [&](const TSegmentRecord& segment, int32_t step) {
            const SegmentShape shape =
                segment.Header.Kind == kKindStraight ? SegmentShape::Straight : SegmentShape::Turn;
            PlanSegmentStep(state, segment, shape, StepLength, NodeIndex, step, plan);
            return true;
        },
        [&](int32_t step) { state.ProgressBar1.Position = step; });
    const int32_t placed = WritePlan(state, plan);
    ClearStaleTraceRows(state, before);

    Scene& scene = state.scene;
    const TLinePoint& first = state.Points.CenterPoints()[0];
    AppendNode(*scene.CenterLine, CenterColor, first);
    for (int j = 0; j < kLapLineCount; ++j) {
        AppendNode(*scene.LapLines[static_cast<size_t>(j)], scene.LapColors[static_cast<size_t>(j)],
                   state.Points.LapPoints(j)[0]);
    }

    state.FollowIndex = 0;
    state.FollowLast = std::min(StepIndex - 1, placed);

    PlaceAt(scene.GLDummyCube1, first, first.Z);
    PlaceAt(scene.GLCamera1, first, first.Z + 1000.0f);
    scene.RenderNow();
    scene.RenderNow();

    port.AddLogLine("Number Of LP Records (from file): " + std::to_string(recordCount));
    port.AddLogLine("Number Of LP Records (plotted): " + std::to_string(StepIndex - 1));
}

}  // namespace virelap
