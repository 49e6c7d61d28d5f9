// When the animation timer ticks: once at least MinDeltaTime seconds of
// enabled time have passed since its last tick. Time while it is off does not
// count. Pure bookkeeping on a monotonic clock; the window drives it.
#pragma once

#include "viewer/follow_clock.h"

namespace virelap {

class FollowTicks {
  public:
    // Called with the current monotonic time in seconds whenever the window's
    // timer fires; returns whether the tick handler should run now.
    bool Poll(const FollowClock& clock, double now);

  private:
    bool wasEnabled_ = false;
    double lastTime_ = 0.0;   // time of the last poll while enabled
    double sinceTick_ = 0.0;  // enabled time since the last tick
};

}  // namespace virelap
