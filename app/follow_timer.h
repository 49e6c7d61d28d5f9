// Drives the animation timer followClock of follow mode: while it is enabled,
// a precise single-shot timer wakes at the next 0.05 s tick and runs the tick
// handler when its tick schedule says so.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "viewer/follow_clock.h"
#include "viewer/follow_ticks.h"

namespace virelap {

class FollowTimer {
  public:
    FollowTimer(const FollowClock& clock, std::function<void()> tick);
    FollowTimer(const FollowTimer&) = delete;
    FollowTimer& operator=(const FollowTimer&) = delete;

    // Starts or stops to match the cadencer after it was switched.
    void Sync();
    bool Running() const { return timer_.isActive(); }

  private:
    double Now() const;
    void Fire();
    void ArmForNextTick();

    const FollowClock& clock_;
    std::function<void()> tick_;
    FollowTicks ticks_;
    QElapsedTimer elapsed_;
    QTimer timer_;
    double lastTick_ = 0.0;  // seconds; when the last tick ran or counting began
};

}  // namespace virelap
