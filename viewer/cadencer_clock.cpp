#include "viewer/cadencer_clock.h"

namespace virelap {

bool CadencerClock::Poll(const TGLCadencer& cadencer, double now) {
    if (!cadencer.Enabled) {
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
    if (sinceTick_ < cadencer.MinDeltaTime) return false;
    // One tick however long the gap: a long pause does not bring a burst.
    sinceTick_ = 0.0;
    return true;
}

}  // namespace virelap
