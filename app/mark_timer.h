// Ticks the session's clock in the window while the view rings the place
// last framed; the session decides when the ring goes.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "session/session_output.h"

namespace virelap {

class MarkTimer {
  public:
    // tick: the session's clock tick at a time in seconds.
    explicit MarkTimer(std::function<void(double now)> tick);
    MarkTimer(const MarkTimer&) = delete;
    MarkTimer& operator=(const MarkTimer&) = delete;

    // Runs while the output shows the ring.
    void Sync(const SessionOutput& output);
    bool Running() const { return timer_.isActive(); }

  private:
    std::function<void(double)> tick_;
    QElapsedTimer elapsed_;
    QTimer timer_;
};

}  // namespace virelap
