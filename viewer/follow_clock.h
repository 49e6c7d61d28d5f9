// The animation timer of follow mode: while enabled, it ticks whenever at
// least MinDeltaTime seconds of enabled time have passed since its last tick.
#pragma once

namespace virelap {

struct FollowClock {
    bool Enabled = false;
    double MinDeltaTime = 0.05;
};

}  // namespace virelap
