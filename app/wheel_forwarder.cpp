#include "app/wheel_forwarder.h"

#include <QApplication>
#include <QWheelEvent>

namespace virelap {

WheelForwarder::WheelForwarder(QWidget& window, std::function<void(int32_t, QPointF)> onWheel)
    : window_(window), onWheel_(std::move(onWheel)) {
    qApp->installEventFilter(this);
}

WheelForwarder::~WheelForwarder() {
    qApp->removeEventFilter(this);
}

// Only the turn itself counts, where it first arrives: a turn that a control
// does not take is passed on to its parents, and a scroll area hands it on to
// its scroll bar, each time as the same event again but no longer spontaneous.
bool WheelForwarder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !event->spontaneous() || !watched->isWidgetType()) {
        return false;
    }
    if (static_cast<const QWidget*>(watched)->window() != &window_) return false;
    const auto* wheel = static_cast<const QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    // A sideways tilt is no turn of the wheel.
    if (delta != 0) onWheel_(delta, wheel->globalPosition());
    return false;  // the control under the wheel still gets it
}

}  // namespace virelap
