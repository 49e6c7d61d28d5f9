#include "viewer/follow_ticks.h"

namespace virelap {

bool FollowTicks::Poll(const FollowClock& clock, double now) {
    if (!clock.Enabled) {
        wasEnabled_ = false;
        return false;
    }
    if (!wasEnabled_) {
        // Counting resumes from this poll: the time switched off is not counted.
        wasEnabled_ = true;
        lastTime_ = now;
        return false;
    }
    sinceTick_ += now - lastTime_;
    lastTime_ = now;
    if (sinceTick_ < clock.MinDeltaTime) return false;
    // One tick however long the gap: a long pause does not bring a burst.
    sinceTick_ = 0.0;
    return true;
}

}  // namespace virelap
