// Drives the animation timer GLCadencer1 of follow mode: while it is enabled,
// a precise single-shot timer wakes at the next 0.05 s tick and runs the tick
// handler when the cadencer's clock says so.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "viewer/cadencer.h"
#include "viewer/cadencer_clock.h"

namespace virelap {

class FollowTimer {
  public:
    FollowTimer(const TGLCadencer& cadencer, std::function<void()> tick);
    FollowTimer(const FollowTimer&) = delete;
    FollowTimer& operator=(const FollowTimer&) = delete;

    // Starts or stops to match the cadencer after it was switched.
    void Sync();
    bool Running() const { return timer_.isActive(); }

  private:
    double Now() const;
    void Fire();
    void ArmForNextTick();

    const TGLCadencer& cadencer_;
    std::function<void()> tick_;
    CadencerClock clock_;
    QElapsedTimer elapsed_;
    QTimer timer_;
    double lastTick_ = 0.0;  // seconds; when the last tick ran or counting began
};

}  // namespace virelap
