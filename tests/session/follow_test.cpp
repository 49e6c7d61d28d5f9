/*
 * Drives the ride along a line tick by tick on hand-made points, with no track file opened. Each
 * StepFollow advances FollowIndex and, if the line and both points are valid, puts the target on
 * the new point and the camera on the one before. ToggleFollow starts or stops the clock, and
 * stopping looks down on the current point. The index and the clock live in State, so they carry
 * over from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "session/follow_commands.h"

namespace virelap {
namespace {

constexpr int32_t kCenterLine = 0;
// Item 0 is the centre line and lap line n is item n + 1, so a test must not mix up the item
// number and the lap index.
constexpr int32_t kMaxRace = 5;  // "MaxRace", lap line 4

// A track whose build walked 400 steps: every point of the centre line and of
// "MaxRace" tells its index and its line apart.
class FollowTest : public ::testing::Test {
  protected:
    // Some tests call this again inside a loop to start each case from an untouched state. The
    // coordinates are whole numbers or quarters that a float holds exactly, which is why the
    // checks can ask for equality.
    void SetUp() override {
        state = MakeState();
        for (int i = 0; i < 400; ++i) {
            const auto f = static_cast<float>(i);
            state->Points.CenterPoints()[static_cast<size_t>(i)] = Point(f, 2.0f * f, 0.25f);
            state->Points.LapPoints(4)[static_cast<size_t>(i)] = Point(f, -f, 3.5f);
        }
        state->FollowIndex = 0;
        // This is the index of the last point, not the number of points: 400 steps give 399.
        state->FollowLast = 399;
    }
    static TLinePoint Point(float x, float y, float z) {
        TLinePoint p;
        p.X = x;
        p.Y = y;
        p.Z = z;
        return p;
    }
    const TCoordinates& target() const { return state->scene.target.Position; }
    const TCoordinates& camera() const { return state->scene.camera.Position; }
    // Where the ride puts an object above point i of a line.
    void ExpectAbove(const TCoordinates& at, int32_t line, int32_t i, float height) const {
        const TLinePoint& p =
            state->Points.LinePoints[static_cast<size_t>(line)][static_cast<size_t>(i)];
        EXPECT_EQ(at.X, p.X) << "point " << i;
        EXPECT_EQ(at.Y, p.Y) << "point " << i;
        EXPECT_EQ(at.Z, p.Z + height) << "point " << i;
    }
    // The revision counters reveal a move even if it wrote the same position again. The heights 0
    // and 1000 are those of a new scene.
    void ExpectUnmoved() const {
        EXPECT_EQ(state->scene.target.PositionRevision(), 0u);
        EXPECT_EQ(state->scene.camera.PositionRevision(), 0u);
        EXPECT_EQ(target().Z, 0.0f);
        EXPECT_EQ(camera().Z, 1000.0f);
    }

    std::unique_ptr<State> state;
};

TEST_F(FollowTest, TicksVisitEveryPointButTheLastAndWrapToZero) {
    // The index wraps at FollowLast, so tick 398 reaches point 398 and tick 399 returns to 0;
    // point 399 is never shown. On that tick the camera is still on 398, and tick 400 starts the
    // second lap with the target on 1 and the camera on 0.
    for (int32_t tick = 1; tick <= 400; ++tick) {
        StepFollow(*state, kCenterLine);
        const int32_t ahead = tick % 399;
        const int32_t behind = (tick - 1) % 399;
        ASSERT_EQ(state->FollowIndex, ahead);
        ExpectAbove(target(), kCenterLine, ahead, 1.0f);
        ExpectAbove(camera(), kCenterLine, behind, 1.0f);
    }
    EXPECT_EQ(state->scene.camera.PositionRevision(), 400u);
    EXPECT_EQ(state->scene.target.PositionRevision(), 400u);
}

TEST_F(FollowTest, ChosenLineIsReadAtEveryTick) {
    StepFollow(*state, kMaxRace);
    StepFollow(*state, kMaxRace);
    ExpectAbove(target(), kMaxRace, 2, 1.0f);
    ExpectAbove(camera(), kMaxRace, 1, 1.0f);
    // The index belongs to the ride and not to the line. After two ticks on one line, the third
    // goes to point 3 of the other, and the camera's point 2 is read from the new line too.
    StepFollow(*state, kCenterLine);
    ExpectAbove(target(), kCenterLine, 3, 1.0f);
    ExpectAbove(camera(), kCenterLine, 2, 1.0f);
}

TEST_F(FollowTest, NoChosenLineAdvancesTheIndexButMovesNothing) {
    for (int32_t item : {-1, 7}) {
        SCOPED_TRACE(item);
        // The step before has advanced the index, so the second item needs a fresh state to show
        // the move from 0 to 1 again.
        SetUp();
        StepFollow(*state, item);
        EXPECT_EQ(state->FollowIndex, 1);
        ExpectUnmoved();
    }
}

TEST_F(FollowTest, StoppingLooksDownOnTheCurrentPoint) {
    ToggleFollow(*state, kMaxRace);
    EXPECT_TRUE(state->followClock.Enabled);
    ExpectUnmoved();  // starting moves nothing by itself
    for (int i = 0; i < 7; ++i) StepFollow(*state, kMaxRace);
    ToggleFollow(*state, kMaxRace);
    EXPECT_FALSE(state->followClock.Enabled);
    // Stopping leaves the index alone, so the seven ticks from 0 still stand at 7. The target sits
    // on the point itself, without the 1 unit of height used while riding.
    EXPECT_EQ(state->FollowIndex, 7);
    ExpectAbove(target(), kMaxRace, 7, 0.0f);
    ExpectAbove(camera(), kMaxRace, 7, 1000.0f);
    // The ride resumes where it stopped.
    ToggleFollow(*state, kMaxRace);
    StepFollow(*state, kMaxRace);
    ExpectAbove(target(), kMaxRace, 8, 1.0f);
}

TEST_F(FollowTest, TwoClicksWithoutATickKeepTheIndex) {
    state->FollowIndex = 42;
    ToggleFollow(*state, kCenterLine);
    ToggleFollow(*state, kCenterLine);
    EXPECT_EQ(state->FollowIndex, 42);
    ExpectAbove(target(), kCenterLine, 42, 0.0f);
    ExpectAbove(camera(), kCenterLine, 42, 1000.0f);
}

TEST_F(FollowTest, StoppingWithoutAChosenLineMovesNothing) {
    ToggleFollow(*state, -1);
    ToggleFollow(*state, -1);
    ExpectUnmoved();
}

TEST_F(FollowTest, ShortBuildsNeverFail) {
    struct Case {
        // The index wraps by remainder, which is undefined for a divisor of 0, so a FollowLast of
        // 0 must be caught first. With 1 the remainder is 0 on every tick, and the ride stays on
        // point 0.
        int32_t followLast;
        bool rides;
    };
    // 0: before any build or after one step; -1: a build of no step; 1: two steps.
    const Case cases[] = {{0, false}, {-1, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.followLast);
        SetUp();
        state->FollowLast = c.followLast;
        for (int i = 0; i < 3; ++i) StepFollow(*state, kCenterLine);
        EXPECT_EQ(state->FollowIndex, 0);
        if (c.rides) {
            // Camera and target share the point; both stay finite.
            ExpectAbove(target(), kCenterLine, 0, 1.0f);
            ExpectAbove(camera(), kCenterLine, 0, 1.0f);
        } else {
            ExpectUnmoved();
        }
    }
}

TEST_F(FollowTest, StaleIndexNeverReadsOutsideThePoints) {
    struct Case {
        int32_t followIndex, followLast, nextIndex;
    };
    // The remainder keeps the sign, so -5 + 1 stays -4. From kMaxLinePoints - 1 the camera's point
    // would exist but the target's would not, and neither may move. INT32_MAX must wrap to
    // INT32_MIN when advanced, and its remainder by 399 is -212.
    const Case cases[] = {
        {-5, 399, -4},
        {kMaxLinePoints - 1, 20000, kMaxLinePoints},
        {kMaxLinePoints, 20000, kMaxLinePoints + 1},
        {INT32_MAX, 399, INT32_MIN % 399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.followIndex);
        SetUp();
        state->FollowIndex = c.followIndex;
        state->FollowLast = c.followLast;
        StepFollow(*state, kMaxRace);
        EXPECT_EQ(state->FollowIndex, c.nextIndex);
        ExpectUnmoved();
        // The clock is switched on directly so that the toggle takes the stopping path, with the
        // index still outside the valid points.
        state->followClock.Enabled = true;
        ToggleFollow(*state, kMaxRace);  // stopping on a stale index
        ExpectUnmoved();
    }
}

}  // namespace
}  // namespace virelap
