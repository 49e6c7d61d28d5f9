/*
 * Runs single steps of one segment through planning and writing, and checks what lands in the
 * point tables and the scene's lines, for straights and turns alike. Planning settles the step's
 * rows and moves the node index on; writing the plan then fills the trace rows from the old index,
 * adds nodes to the trace and centre lines, and sets the centre and lap points at the step index.
 * Points and lines live in the shared state, so a test that runs several cases needs a fresh one
 * for each.
 */
#include "geometry/segment_sampler.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/geometry.h"
#include "tests/support/track_fixture.h"
#include "viewer/palette.h"

namespace virelap {
namespace {

using Shape = SegmentShape;

// One step of one segment, planned and written as the build does it.
void Sample(Shape shape, State& state, const TSegmentRecord& segment, int32_t stepLength,
            int32_t& nodeIndex, int32_t stepIndex) {
    // Only the planning receives nodeIndex and advances it by the number of rows; the write has to
    // find its places from the plan.
    testing::FillLines(state, [&](const TrackLineTargets& lines) {
        SamplePlan plan;
        PlanSegmentStep(*state.track, segment, shape, stepLength, nodeIndex, stepIndex, plan);
        WritePlan(*state.track, state.Points, lines, plan);
    });
}

class SamplerTest : public ::testing::TestWithParam<Shape> {
  protected:
    void SetUp() override {
        testing::SetTraceDLats(*state, {-19685, 19685});
        testing::SetLapFiles(*state, 100, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    }
    // The reference belongs to the current state's track, so take it after any replacement of
    // state. The 1 or 2 given to AddSegment has to agree with the shape passed to Sample.
    TSegmentRecord& Segment(int32_t start, int32_t length) {
        TSegmentRecord& s =
            testing::AddSegment(*state, GetParam() == Shape::Straight ? 1 : 2, start, length);
        // In a turn both traces agree on the centre line: with DLats of -1 and +1 unit, the radii
        // give 3 - 1 = 1 + 1 = 2 units.
        s.Traces[0].X = 3 * 19685;  // radius in a turn
        s.Traces[1].X = 19685;
        return s;
    }
    std::unique_ptr<State> state = MakeState();
};

// One step at P = 1000 with steps of 100: which rows the segment yields, in
// order, seen through their track distances.
TEST_P(SamplerTest, RowSetsOfOneStep) {
    struct Case {
        const char* name;
        int32_t S, L;
        std::vector<int32_t> dists;  // of the rows produced, in order
        bool placed;
    };
    // Step index 10 with steps of 100 puts the step point at 1000. A start row lies at S and an
    // end row at S + L: 970 and 60 give 970, 1000 and 1030, while 700 + 400 = 1100 is a whole step
    // on and gives no end row.
    const Case cases[] = {
        {"step point on the start", 1000, 500, {1000}, true},
        {"begins inside the step", 970, 500, {970, 1000}, true},
        {"shorter than a step", 970, 60, {970, 1000, 1030}, true},
        {"ends one step after the point", 700, 400, {1000}, true},
        {"last step point", 700, 350, {1000, 1050}, true},
        {"begins after the point", 1030, 500, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, not per case, so the new state has to be
        // prepared by hand before a segment is added to it.
        state = MakeState();
        SetUp();
        const TSegmentRecord& segment = Segment(c.S, c.L);
        // Starting at 7 rather than 0 shows that the rows go in from the index handed over.
        int32_t nodeIndex = 7;
        Sample(GetParam(), *state, segment, 100, nodeIndex, 10);
        const auto rows = static_cast<int32_t>(c.dists.size());
        EXPECT_EQ(nodeIndex, 7 + rows);
        for (int32_t r = 0; r < rows; ++r) {
            for (int j = 0; j < 2; ++j) {
                EXPECT_EQ(state->Points.TracePoints[j][7 + r].Dist, c.dists[r]) << r;
                EXPECT_EQ(state->Points.TracePoints[j][7 + r].DLat, j == 0 ? -19685.0f : 19685.0f);
            }
        }
        // Only two traces are set up, so the lines of the others must stay empty.
        for (const Line* line : state->scene.TraceLines()) {
            const size_t expected =
                line == state->scene.TraceLine(0) || line == state->scene.TraceLine(1)
                    ? c.dists.size()
                    : 0;
            EXPECT_EQ(line->Nodes().size(), expected);
        }
        // Only a step row adds a centre node, so three rows still give one node, and a segment
        // that begins after the point gives none.
        EXPECT_EQ(state->scene.CenterLine()->Nodes().size(), c.placed ? 1u : 0u);
        // The step's points come from the step row, not from a start row before it.
        EXPECT_EQ(state->Points.CenterPoints()[10].Dist, c.placed ? 1000 : 0);
    }
}

// Rows are counted from the segment and the step alone: 970 to 1030 still makes three with no
// trace to write, so the node index does not depend on the trace count. The centre point is placed
// all the same.
TEST_P(SamplerTest, RowCounterGrowsWithoutTraces) {
    const TSegmentRecord& segment = Segment(970, 60);
    state->track->Tables.TrkHeader.TraceCount = 0;
    int32_t nodeIndex = 0;
    Sample(GetParam(), *state, segment, 100, nodeIndex, 10);
    EXPECT_EQ(nodeIndex, 3);
    for (const Line* line : state->scene.TraceLines()) EXPECT_TRUE(line->Nodes().empty());
    EXPECT_EQ(state->scene.CenterLine()->Nodes().size(), 1u);
}

TEST_P(SamplerTest, EveryNodeAndLineTakesTheTraceColour) {
    const TSegmentRecord& segment = Segment(970, 60);
    // Clearing the colours first means the line colours checked below must have been set by the
    // step itself.
    for (Line* line : state->scene.TraceLines()) line->NodeColor = line->LineColor = {};
    // Starting at 0 lets node n of a line and row n of the point table be compared under one
    // index.
    int32_t nodeIndex = 0;
    Sample(GetParam(), *state, segment, 100, nodeIndex, 10);
    for (int j = 0; j < 2; ++j) {
        const Line& line = *state->scene.TraceLine(j);
        EXPECT_EQ(line.LineColor, TraceColor);
        // A fatal check, because the loop below indexes three nodes.
        ASSERT_EQ(line.Nodes().size(), 3u);
        for (size_t n = 0; n < 3; ++n) {
            const TLineNode& node = line.Nodes()[n];
            const TLinePoint& row = state->Points.TracePoints[j][n];
            EXPECT_EQ(node.Color, TraceColor);
            EXPECT_EQ(row.Color, TraceColor);
            // Compared without tolerance, since a node must hold exactly the row's floats.
            EXPECT_EQ((std::array{node.X, node.Y, node.Z}), (std::array{row.X, row.Y, row.Z}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothShapes, SamplerTest, ::testing::Values(Shape::Straight, Shape::Turn),
                         [](const auto& info) {
                             return info.param == Shape::Straight ? "Straight" : "Turn";
                         });

// In a turn the step's centre point lies on the centre-line radius, trace 0's
// radius plus its DLat, about the segment's centre.
TEST(TurnSampling, CentrePointUsesTheCentreLineRadius) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-19685, 19685});
    testing::SetLapFiles(*state, 100, {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    TSegmentRecord& turn = testing::AddSegment(*state, 2, 1000, 500);
    turn.Header.CenterX = 10 * 19685;
    turn.Header.CenterY = 20 * 19685;
    // Trace 0 gives 4 - 1 = 3 and trace 1 gives 2 + 1 = 3 units.
    turn.Traces[0].X = 4 * 19685;  // centre line at radius 3
    turn.Traces[1].X = 2 * 19685;
    int32_t nodeIndex = 0;
    // The step point 10 * 100 is the segment's start, so none of the turn is swept yet and the
    // centre point lies straight below the centre, at Y = 20 - 3 = 17.
    Sample(Shape::Turn, *state, turn, 100, nodeIndex, 10);
    const TLinePoint& m = state->Points.CenterPoints()[10];
    EXPECT_NEAR(m.X, 10.0f, 1e-5f);  // heading 0: the start lies at -90 degrees
    EXPECT_FLOAT_EQ(m.Y, 17.0f);
    // Lap file 0 has a DLat of 1, which is taken off the centre-line radius: 3 - 1 = 2, so Y = 20
    // - 2 = 18.
    const TLinePoint& lap = state->Points.LapPoints(0)[10];
    EXPECT_FLOAT_EQ(lap.Y, 18.0f);  // one unit nearer the centre
}

}  // namespace
}  // namespace virelap
