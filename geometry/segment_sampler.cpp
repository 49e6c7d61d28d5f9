#include "geometry/segment_sampler.h"

#include <algorithm>
#include <functional>
#include <span>

#include "geometry/geometry.h"
#include "geometry/line_nodes.h"
#include "geometry/point_extent.h"
#include "geometry/step_points.h"

namespace virelap {

namespace {

int32_t TraceCountOf(const Track& track) {
    return std::clamp(track.Tables.TrkHeader.TraceCount, 0, kMaxTraces);
}

void PlanRowSet(const Track& track, const TSegmentRecord& segment, SegmentShape shape,
                RowPlace place, int32_t D, int32_t NodeIndex, SamplePlan& plan) {
    if (NodeIndex < 0 || NodeIndex >= kMaxLinePoints || TraceCountOf(track) == 0) return;
    const RowFrame frame = shape == SegmentShape::Turn ? TurnRowFrame(segment.Header, place, D)
                                                       : StraightRowFrame(segment.Header, place, D);
    plan.RowSets.push_back({&segment, shape, frame, place, NodeIndex});
}

// Row sets are written in blocks small enough that a block's rows of every
// trace still lie in the processor's cache when its steps' centre and lap
// points read them.
constexpr size_t kBlockRowSets = 128;

// One trace's rows of the row sets, in row order.
void WriteTrace(const Track& track, PointTables& points, const NodeTarget& line,
                std::span<const SamplePlan::RowSet> sets, int32_t trace) {
    const auto slot = static_cast<size_t>(trace);
    const int32_t dlat = track.Tables.TrkHeader.TraceDLat[slot];
    PointLine& table = points.TracePoints[slot];
    for (const SamplePlan::RowSet& set : sets) {
        TLinePoint& row = table[static_cast<size_t>(set.Row)];
        row = set.Shape == SegmentShape::Turn
                  ? TurnTraceRow(*set.Segment, trace, dlat, set.Frame)
                  : StraightTraceRow(*set.Segment, trace, dlat, set.Frame);
        row.Color = line.Color;
        AppendNode(line, row);
    }
}

// The segment's index in the track's tables; -1 for a segment sampled from
// elsewhere (a test's own record).
int16_t SegmentIndexOf(const Track& track, const TSegmentRecord* segment) {
    const auto& segments = track.Tables.Segments;
    const std::less<const TSegmentRecord*> before;
    if (before(segment, segments.data()) || !before(segment, segments.data() + segments.size()))
        return -1;
    return static_cast<int16_t>(segment - segments.data());
}

// Each row's source, once for all traces.
void NoteRowSources(const Track& track, PointTables& points,
                    std::span<const SamplePlan::RowSet> sets) {
    for (const SamplePlan::RowSet& set : sets) {
        points.TraceRows[static_cast<size_t>(set.Row)] = {SegmentIndexOf(track, set.Segment),
                                                          set.Place};
    }
}

// Places the step's points and notes, for the node they became on the
// centre line and on each lap line, the step they belong to.
bool PlacePlanned(const Track& track, PointTables& points, const TrackLineTargets& lines,
                  const SamplePlan::StepPoints& s) {
    if (!PlaceStepPoints(track, points, lines, s.StepIndex, s.StepRow, s.ArcCenterX, s.ArcCenterY,
                         s.CenterRadius, s.Mode)) {
        return false;
    }
    // A step places its points once, below the tables' size: the count stays within them.
    const auto node = static_cast<size_t>(points.StepsPlaced);
    if (node < points.NodeSteps.size()) {
        points.NodeSteps[node] = static_cast<int16_t>(s.StepIndex);
        ++points.StepsPlaced;
    }
    return true;
}

}  // namespace

void PlanSegmentStep(const Track& track, const TSegmentRecord& segment, SegmentShape shape,
                     int32_t StepLength, int32_t& NodeIndex, int32_t StepIndex, SamplePlan& plan) {
    const int32_t P = StepPoint(StepIndex, StepLength);
    const RowTests tests = TestRows(segment.Header, StepLength, P);
    if (tests.Start) {
        PlanRowSet(track, segment, shape, RowPlace::Start, 0, NodeIndex, plan);
        NodeIndex = WrapAdd(NodeIndex, 1);
    }
    if (tests.Step) {
        PlanRowSet(track, segment, shape, RowPlace::Step, WrapSub(P, segment.Header.Start),
                   NodeIndex, plan);
        if (shape == SegmentShape::Turn) {
            const int32_t radius =
                WrapAdd(segment.Traces[0].X, track.Tables.TrkHeader.TraceDLat[0]);
            plan.Steps.push_back({StepIndex, NodeIndex, segment.Header.CenterX,
                                  segment.Header.CenterY, radius, kTurnMode});
        } else {
            plan.Steps.push_back({StepIndex, NodeIndex, 0, 0, 0, kStraightMode});
        }
        NodeIndex = WrapAdd(NodeIndex, 1);
    }
    if (tests.End) {
        PlanRowSet(track, segment, shape, RowPlace::End, 0, NodeIndex, plan);
        NodeIndex = WrapAdd(NodeIndex, 1);
    }
}

int32_t WritePlan(const Track& track, PointTables& points, const TrackLineTargets& lines,
                  const SamplePlan& plan) {
    const int32_t traces = TraceCountOf(track);
    const std::span<const SamplePlan::RowSet> sets = plan.RowSets;
    const std::vector<SamplePlan::StepPoints>& steps = plan.Steps;
    int32_t placed = 0;
    size_t next = 0;  // the next step to place
    for (size_t begin = 0; begin < sets.size(); begin += kBlockRowSets) {
        const size_t count = std::min(kBlockRowSets, sets.size() - begin);
        for (int32_t i = 0; i < traces; ++i) {
            WriteTrace(track, points, lines.Traces[static_cast<size_t>(i)],
                       sets.subspan(begin, count), i);
        }
        NoteRowSources(track, points, sets.subspan(begin, count));
        // Rows grow through the plan: the block's last row is its largest.
        const int32_t lastRow = sets[begin + count - 1].Row;
        NoteTraceRow(points, lastRow, traces);
        const bool lastBlock = begin + count == sets.size();
        while (next < steps.size() && (lastBlock || steps[next].StepRow <= lastRow)) {
            if (PlacePlanned(track, points, lines, steps[next++])) ++placed;
        }
    }
    // Steps without rows of their own: no traces, or rows beyond the tables.
    for (; next < steps.size(); ++next) {
        if (PlacePlanned(track, points, lines, steps[next])) ++placed;
    }
    return placed;
}

}  // namespace virelap
