#include "app/mark_timer.h"

namespace virelap {

namespace {
// Often enough that the ring goes within a frame or so of its time.
constexpr int kTickMilliseconds = 100;
}  // namespace

MarkTimer::MarkTimer(std::function<void(double now)> tick) : tick_(std::move(tick)) {
    elapsed_.start();
    timer_.setInterval(kTickMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this] { tick_(static_cast<double>(elapsed_.nsecsElapsed()) * 1e-9); });
}

void MarkTimer::Sync(const SessionOutput& output) {
    if (output.MarkShown == timer_.isActive()) return;
    if (output.MarkShown) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

}  // namespace virelap
