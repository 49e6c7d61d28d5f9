#include "viewer/follow_ticks.h"

#include <gtest/gtest.h>

#include <vector>

namespace virelap {
namespace {

struct Poll {
    bool enabled;
    double now;  // seconds
    bool ticks;
};

// Runs the polls in order against one clock and one timer.
void ExpectTicks(const std::vector<Poll>& polls) {
    FollowTicks ticks;
    FollowClock followClock;
    for (const Poll& p : polls) {
        followClock.Enabled = p.enabled;
        EXPECT_EQ(ticks.Poll(followClock, p.now), p.ticks)
            << "at " << p.now << (p.enabled ? " (on)" : " (off)");
    }
}

TEST(FollowTicks, TicksNoFasterThanMinDeltaTime) {
    ExpectTicks({
        {true, 10.00, false},  // switched on: counting starts here
        {true, 10.02, false},
        {true, 10.04, false},
        {true, 10.06, true},
        {true, 10.08, false},
        {true, 10.10, false},
        {true, 10.12, true},
    });
}

TEST(FollowTicks, OneTickPerPollAfterALongPause) {
    ExpectTicks({
        {true, 0.0, false},
        {true, 5.0, true},
        {true, 5.01, false},
        {true, 5.02, false},
        {true, 5.07, true},
    });
}

TEST(FollowTicks, TimeSwitchedOffDoesNotCount) {
    ExpectTicks({
        {false, 0.0, false},
        {false, 3.0, false},
        {true, 4.0, false},
        {true, 4.03, false},
        {false, 9.0, false},
        {true, 20.0, false},   // the 0.03 s before the stop still count
        {true, 20.01, false},  // 0.04 s switched on
        {true, 20.03, true},
    });
}

}  // namespace
}  // namespace virelap
