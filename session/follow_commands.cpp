#include "session/follow_commands.h"

#include "viewer/follow.h"

namespace virelap {

void StepFollow(State& state, int32_t itemIndex) {
    // Before the first build, or after one of a single step, there is no ride:
    // target and camera stay where they are.
    if (state.FollowLast > 0) {
        const int32_t old = state.FollowIndex;
        state.FollowIndex = NextFollowIndex(old, state.FollowLast);
        RideAlong(state.scene, ChosenLine(state.Points, itemIndex), old, state.FollowIndex);
    }
}

void ToggleFollow(State& state, int32_t itemIndex) {
    state.followClock.Enabled = !state.followClock.Enabled;
    if (!state.followClock.Enabled) {
        LookDownOn(state.scene, ChosenLine(state.Points, itemIndex), state.FollowIndex);
    }
}

}  // namespace virelap
