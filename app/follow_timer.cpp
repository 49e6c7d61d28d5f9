#include "app/follow_timer.h"

#include <algorithm>
#include <cmath>

namespace virelap {

FollowTimer::FollowTimer(std::function<const SessionOutput&(double now)> poll,
                         std::function<double()> interval)
    : poll_(std::move(poll)), interval_(std::move(interval)) {
    elapsed_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

double FollowTimer::Now() const {
    return static_cast<double>(elapsed_.nsecsElapsed()) * 1e-9;
}

void FollowTimer::Sync(const SessionOutput& output) {
    if (!output.Following) {
        timer_.stop();
        return;
    }
    if (timer_.isActive()) return;
    lastTick_ = Now();
    ArmForNextTick();
}

void FollowTimer::Fire() {
    const double now = Now();
    const SessionOutput& output = poll_(now);
    if (output.FollowStepped) lastTick_ = now;
    if (output.Following) ArmForNextTick();
}

// Waits only for what is left of the interval after the tick's own frame,
// and wakes up to a millisecond early rather than late (the timer counts
// whole milliseconds and may overshoot by one), polling again at once until
// the tick is due: a cheap frame keeps the rate near twenty ticks a second.
void FollowTimer::ArmForNextTick() {
    const double remaining = lastTick_ + interval_() - Now();
    const int ms = static_cast<int>(std::floor(remaining * 1000.0)) - 1;
    timer_.start(std::max(ms, 0));
}

}  // namespace virelap
