#include <gtest/gtest.h>

#include "geometry/geometry.h"
#include "session/rebuild.h"
#include "support/told.h"
#include "tests/support/track_fixture.h"

namespace virelap {
namespace {

// Segments of varied lengths, so that boundaries fall on and between steps.
std::unique_ptr<State> MixedTrack() {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-19685, 19685});
    const int32_t lengths[] = {2500, 1300, 700, 40, 9000, 2460, 5000, 1};
    int32_t start = 0;
    for (int32_t length : lengths) {
        testing::AddSegment(*state, length % 2 == 0 ? kKindStraight : 2, start, length);
        start += length;
    }
    state->track->Tables.TrkHeader.TrackLength = start;
    testing::SetLapFiles(*state, 84, {0, 0, 0, 0, 0, 0});
    return state;
}

TEST(MeasureWalk, CountsWhatTheBuildWalksAndWrites) {
    auto state = MixedTrack();
    const int32_t stepLength = state->track->Tables.TrkHeader.TrackLength / 84;
    const WalkSize size = MeasureWalk(state->track->Tables, stepLength, 10000, 10000);
    testing::Told told;
    told.Add(BuildScene(*state));
    EXPECT_EQ(size.Steps, state->progress.Position);
    EXPECT_EQ(size.Rows, static_cast<int32_t>(state->scene.TraceLine(0)->Nodes().size()));
    EXPECT_GT(size.Rows, size.Steps);  // the boundaries between steps add rows
    EXPECT_FALSE(size.StepsExceeded);
    EXPECT_FALSE(size.RowsExceeded);
}

TEST(MeasureWalk, LimitsAreInclusive) {
    auto state = MixedTrack();
    const int32_t stepLength = state->track->Tables.TrkHeader.TrackLength / 84;
    const WalkSize full = MeasureWalk(state->track->Tables, stepLength, 10000, 10000);
    const WalkSize exact = MeasureWalk(state->track->Tables, stepLength, full.Steps, full.Rows);
    EXPECT_EQ(exact.Steps, full.Steps);
    EXPECT_FALSE(exact.StepsExceeded || exact.RowsExceeded);
    EXPECT_TRUE(MeasureWalk(state->track->Tables, stepLength, full.Steps - 1, 10000).StepsExceeded);
    const WalkSize rows = MeasureWalk(state->track->Tables, stepLength, 10000, full.Rows - 1);
    EXPECT_TRUE(rows.RowsExceeded);
    EXPECT_FALSE(rows.StepsExceeded);
}

// Step points that wrap past 2^31 fall below the segment's end again: the walk
// would never end. Measuring stops one step past the limit, and a build of
// such a track still ends.
TEST(MeasureWalk, EndlessWalkStopsPastTheLimit) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {0});
    testing::AddSegment(*state, kKindStraight, 0, INT32_MAX);
    const WalkSize size = MeasureWalk(state->track->Tables, 1 << 30, 10000, 1000000);
    EXPECT_TRUE(size.StepsExceeded);
    EXPECT_EQ(size.Steps, 10001);

    state->track->Tables.TrkHeader.TrackLength = INT32_MIN;  // div 2 records: -(1 << 30)
    testing::SetLapFiles(*state, 2, {0, 0, 0, 0, 0, 0});
    testing::Told told;
    told.Add(BuildScene(*state));
    EXPECT_EQ(state->progress.Position, 10000);
}

TEST(MeasureWalk, StopsAsSoonAsTheRowsPassTheLimit) {
    auto state = MakeState();
    // After a first half step, every segment begins and ends between step
    // points: three rows per step.
    testing::AddSegment(*state, 2, 0, 50);
    for (int32_t s = 1; s < 1000; ++s) testing::AddSegment(*state, 2, 50 + (s - 1) * 100, 100);
    const WalkSize size = MeasureWalk(state->track->Tables, 100, 10000, 10);
    EXPECT_TRUE(size.RowsExceeded);
    EXPECT_FALSE(size.StepsExceeded);
    EXPECT_EQ(size.Rows, 11);  // 2 + 3 + 3 + 3
    EXPECT_EQ(size.Steps, 4);
}

}  // namespace
}  // namespace virelap
