// Drives follow mode's ticks in the window: while the ride runs, a precise
// single-shot timer wakes at the next tick (the session's FollowInterval
// after the last) and hands the session the time; the session decides
// whether the tick is due and moves the ride on.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "session/session_output.h"

namespace virelap {

class FollowTimer {
  public:
    // poll: the session's follow tick at a time in seconds, and what it returned.
    FollowTimer(std::function<const SessionOutput&(double now)> poll,
                std::function<double()> interval);
    FollowTimer(const FollowTimer&) = delete;
    FollowTimer& operator=(const FollowTimer&) = delete;

    // Seconds of the timer's monotonic clock.
    double Now() const;
    // Starts or stops to match the ride after it was switched.
    void Sync(const SessionOutput& output);
    bool Running() const { return timer_.isActive(); }

  private:
    void Fire();
    void ArmForNextTick();

    std::function<const SessionOutput&(double)> poll_;
    std::function<double()> interval_;
    QElapsedTimer elapsed_;
    QTimer timer_;
    double lastTick_ = 0.0;  // seconds; when the last tick ran or counting began
};

}  // namespace virelap
