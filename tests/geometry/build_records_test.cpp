// What the build notes for the readout: for every row of the trace tables the
// segment whose sampler wrote it and whether it is the segment's start, a
// step or its end; for every node of the centre and lap lines its step.
#include <gtest/gtest.h>

#include <vector>

#include "session/rebuild.h"
#include "support/told.h"
#include "tests/support/track_fixture.h"

namespace virelap {
namespace {

struct ExpectedRow {
    int16_t segment;
    RowPlace place;
};

// Segments of 250, 100 and 350 at a step of 100: the first ends between two
// step points, the second is shorter than a step, the third starts between two.
std::unique_ptr<State> ThreeSegments() {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-19685, 19685});
    testing::AddSegment(*state, kKindStraight, 0, 250);
    testing::AddSegment(*state, kKindStraight, 250, 100);
    testing::AddSegment(*state, 2, 350, 350);  // a turn: the kind does not change the rows
    state->track->Tables.TrkHeader.TrackLength = 700;
    testing::SetLapFiles(*state, 7, {0, 0, 0, 0, 0, 0});
    return state;
}

TEST(TraceRowSources, EachRowNamesItsSegmentAndPlace) {
    auto state = ThreeSegments();
    testing::Told told;
    told.Add(BuildScene(*state));

    using P = RowPlace;
    const std::vector<ExpectedRow> expected = {
        {0, P::Step}, {0, P::Step},  {0, P::Step}, {0, P::End},  {1, P::Start}, {1, P::Step},
        {1, P::End},  {2, P::Start}, {2, P::Step}, {2, P::Step}, {2, P::Step},
    };
    const PointTables& points = state->Points;
    ASSERT_EQ(state->scene.TraceLine(0)->Nodes().size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(row);
        const TraceRowSource& source = points.TraceRows[row];
        EXPECT_EQ(source.Segment, expected[row].segment);
        EXPECT_EQ(source.Place, expected[row].place);
        // The row's distance is where that place lies.
        const TSegmentHeader& h =
            state->track->Tables.Segments[static_cast<size_t>(source.Segment)].Header;
        const int32_t dist = points.TracePoints[1][row].Dist;
        switch (source.Place) {
            case P::Start:
                EXPECT_EQ(dist, h.Start);
                break;
            case P::Step:
                EXPECT_TRUE(dist >= h.Start && dist < h.Start + h.Length) << dist;
                break;
            case P::End:
                EXPECT_EQ(dist, h.Start + h.Length);
                break;
        }
    }
    EXPECT_EQ(points.TraceRows[expected.size()].Segment, -1);
}

// A second, shorter build leaves no source of the first beyond its own rows.
TEST(TraceRowSources, AShorterBuildClearsTheRowsItDoesNotWrite) {
    auto state = ThreeSegments();
    testing::Told told;
    told.Add(BuildScene(*state));
    ASSERT_EQ(state->Points.TraceRows[10].Segment, 2);

    for (Line* line : state->scene.TraceLines()) line->ClearNodes();
    state->scene.CenterLine()->ClearNodes();
    for (Line* line : state->scene.LapLines()) line->ClearNodes();
    state->track->Tables.TrkHeader.SegmentCount = 1;
    state->track->Tables.TrkHeader.TrackLength = 250;
    testing::SetLapFiles(*state, 2, {0, 0, 0, 0, 0, 0});  // a step of 125: two step rows
    told.Add(BuildScene(*state));

    const auto& rows = state->Points.TraceRows;
    EXPECT_EQ(rows[0].Segment, 0);
    EXPECT_EQ(rows[1].Segment, 0);
    EXPECT_EQ(rows[1].Place, RowPlace::Step);
    for (size_t row = 2; row < 12; ++row) EXPECT_EQ(rows[row].Segment, -1) << row;
}

// Steps before the first segment (at 0, 100 and 200) place nothing: the
// lines' first node shows step 3.
TEST(NodeSteps, NameTheStepOfEachNodeOfTheCentreAndLapLines) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-19685, 19685});
    testing::AddSegment(*state, kKindStraight, 250, 750);
    state->track->Tables.TrkHeader.TrackLength = 1000;
    testing::SetLapFiles(*state, 10, {0, 0, 0, 0, 0, 0});
    testing::Told told;
    told.Add(BuildScene(*state));

    ASSERT_EQ(state->scene.CenterLine()->Nodes().size(), 7u + 1u);  // steps 3 to 9, closing node
    ASSERT_EQ(state->scene.LapLine(4)->Nodes().size(), 8u);
    for (size_t node = 0; node < 7; ++node) {
        EXPECT_EQ(state->Points.NodeSteps[node], static_cast<int16_t>(node + 3)) << node;
        const int16_t step = state->Points.NodeSteps[node];
        EXPECT_EQ(state->Points.CenterPoints()[static_cast<size_t>(step)].Dist, step * 100);
    }
}

}  // namespace
}  // namespace virelap
