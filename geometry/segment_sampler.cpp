#include "geometry/segment_sampler.h"

#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/line_nodes.h"
#include "geometry/point_extent.h"
#include "geometry/segment_rows.h"
#include "geometry/step_points.h"
#include "viewer/palette.h"

namespace virelap {

namespace {

// Writes row NodeIndex of every trace from one frame and appends the nodes.
// A row beyond the tables is left out; the open command refuses walks that
// would need one.
void WriteRowSet(State& state, const TSegmentRecord& segment, SegmentShape shape, RowPlace place,
                 int32_t D, int32_t NodeIndex) {
    const int32_t traces = std::clamp(state.Tables.TrkHeader.TraceCount, 0, kMaxTraces);
    if (NodeIndex < 0 || NodeIndex >= kMaxLinePoints || traces == 0) return;
    const bool turn = shape == SegmentShape::Turn;
    const RowFrame frame =
        turn ? TurnRowFrame(segment.Header, place, D) : StraightRowFrame(segment.Header, place, D);
    const auto& dlats = state.Tables.TrkHeader.TraceDLat;
    for (int32_t i = 0; i < traces; ++i) {
        const auto slot = static_cast<size_t>(i);
        TLinePoint& row = state.Points.TracePoints[slot][static_cast<size_t>(NodeIndex)];
        row = turn ? TurnTraceRow(segment, i, dlats[slot], frame)
                   : StraightTraceRow(segment, i, dlats[slot], frame);
        AppendNode(*state.scene.TraceLines[slot], TraceColor, row);
    }
    NoteTraceRow(state, NodeIndex, traces);
}

}  // namespace

bool SampleSegment(State& state, const TSegmentRecord& segment, SegmentShape shape,
                   int32_t StepLength, int32_t& NodeIndex, int32_t StepIndex) {
    const int32_t P = StepPoint(StepIndex, StepLength);
    const RowTests tests = TestRows(segment.Header, StepLength, P);
    bool placed = false;
    if (tests.Start) {
        WriteRowSet(state, segment, shape, RowPlace::Start, 0, NodeIndex);
        NodeIndex = WrapAdd(NodeIndex, 1);
    }
    if (tests.Step) {
        WriteRowSet(state, segment, shape, RowPlace::Step, WrapSub(P, segment.Header.Start),
                    NodeIndex);
        if (shape == SegmentShape::Turn) {
            const int32_t radius =
                WrapAdd(segment.Traces[0].X, state.Tables.TrkHeader.TraceDLat[0]);
            placed = PlaceStepPoints(state, StepIndex, NodeIndex, segment.Header.CenterX,
                                     segment.Header.CenterY, radius, kTurnMode);
        } else {
            placed = PlaceStepPoints(state, StepIndex, NodeIndex, 0, 0, 0, kStraightMode);
        }
        NodeIndex = WrapAdd(NodeIndex, 1);
    }
    if (tests.End) {
        WriteRowSet(state, segment, shape, RowPlace::End, 0, NodeIndex);
        NodeIndex = WrapAdd(NodeIndex, 1);
    }
    return placed;
}

void SampleStraightSegment(State& state, const TSegmentRecord& segment, int32_t StepLength,
                           int32_t& NodeIndex, int32_t StepIndex) {
    SampleSegment(state, segment, SegmentShape::Straight, StepLength, NodeIndex, StepIndex);
}

void SampleTurnSegment(State& state, const TSegmentRecord& segment, int32_t StepLength,
                       int32_t& NodeIndex, int32_t StepIndex) {
    SampleSegment(state, segment, SegmentShape::Turn, StepLength, NodeIndex, StepIndex);
}

}  // namespace virelap
