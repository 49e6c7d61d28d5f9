// The window's wheel: a turn over any of its controls reaches FormMouseWheel,
// and the event then goes on to that control (the log still scrolls).
#pragma once

#include <QObject>
#include <QPointF>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace virelap {

class WheelForwarder : public QObject {
  public:
    // Watches every event of the application; installs and removes itself.
    // onWheel gets the turn and where the pointer was, in global coordinates.
    WheelForwarder(QWidget& window, std::function<void(int32_t, QPointF)> onWheel);
    ~WheelForwarder() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    std::function<void(int32_t, QPointF)> onWheel_;
};

}  // namespace virelap
