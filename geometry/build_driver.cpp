#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/line_nodes.h"
#include "geometry/point_extent.h"
#include "geometry/segment_sampler.h"
#include "geometry/step_length.h"
#include "geometry/track_walk.h"

namespace virelap {

TrackBuild BuildTrackLines(const Track& track, PointTables& points, const TrackLineTargets& lines,
                           const BuildProgressSink& progress) {
    TrackBuild build;
    build.RecordCount = track.LapFiles[0].RecordCount;
    // Points this build does not place must read as zero, not as an earlier track's.
    const TraceExtent before = BeginPointTables(points);

    int32_t NodeIndex = 0;
    const int32_t StepLength = StepLengthOf(track);
    // The whole walk is planned first, then written table by table.
    SamplePlan plan;
    plan.RowSets.reserve(kMaxLinePoints);
    plan.Steps.reserve(kMaxLinePoints);
    // The open command refuses walks beyond the tables; the limit only keeps
    // any other walk finite.
    build.Steps = WalkTrack(
        track.Tables, StepLength, kMaxLinePoints,
        [&](const TSegmentRecord& segment, int32_t step) {
            const SegmentShape shape =
                segment.Header.Kind == kKindStraight ? SegmentShape::Straight : SegmentShape::Turn;
            PlanSegmentStep(track, segment, shape, StepLength, NodeIndex, step, plan);
            return true;
        },
        [&](int32_t step) {
            build.Progress = step;
            if (progress) progress(step, build.RecordCount);
        });
    build.Placed = WritePlan(track, points, lines, plan);
    ClearStaleTraceRows(points, before);

    AppendNode(lines.Center, points.CenterPoints()[0]);
    for (int k = 0; k < kLapFileCount; ++k) {
        AppendNode(lines.Laps[static_cast<size_t>(k)], points.LapPoints(k)[0]);
    }
    return build;
}

}  // namespace virelap
