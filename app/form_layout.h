// How Form1's controls follow the window. At the start size (outer 1024 x
// 768) each lies exactly where the form places it. A larger window grows the
// 3D view by the room it gains; the controls on the right keep their distance
// from the right edge, the log and the progress bar stretch across and keep
// theirs from the bottom. A smaller window moves nothing. In full screen the
// view fills the client area alone.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

namespace virelap {

class FormLayout : public QObject {
  public:
    // How a control follows the room the client area gains across and down.
    enum class Follow { Stays, Moves, Stretches };

    // Lays out the children of client whenever it is resized; startSize
    // gives the client area's size at the start size.
    FormLayout(QWidget& client, std::function<QSize()> startSize);

    // widget: a child of the client area, at its place at the start size.
    void Add(QWidget* widget, QRect start, Follow across, Follow down);
    // In full screen, the view fills the client area and nothing else shows.
    void SetFullScreen(QWidget* view, bool on);

    void Apply();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Placed {
        QWidget* widget;
        QRect start;
        Follow across;
        Follow down;
    };
    QWidget& client_;
    std::vector<Placed> placed_;
    std::function<QSize()> startSize_;
    QWidget* fullScreenView_ = nullptr;
};

}  // namespace virelap
