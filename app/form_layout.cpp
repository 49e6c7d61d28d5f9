/*
 * Places a client widget's children by the start rectangle recorded for each and the room the
 * client area has gained since. A resize of the client, caught by an event filter, and a change of
 * full screen both end in Apply, which works from the start rectangles and not from the current
 * geometry, so repeated resizes do not add up.
 */
#include "app/form_layout.h"

#include <QEvent>
#include <algorithm>

namespace virelap {

namespace {

// The start place moved or stretched by the room gained.
void Follows(FormLayout::Follow follow, int gained, int& position, int& extent) {
    switch (follow) {
        case FormLayout::Follow::Stays:
            break;
        case FormLayout::Follow::Moves:
            position += gained;
            break;
        case FormLayout::Follow::Stretches:
            extent += gained;
            break;
    }
}

}  // namespace

FormLayout::FormLayout(QWidget& client, std::function<QSize()> startSize)
    : QObject(&client), client_(client), startSize_(std::move(startSize)) {
    client_.installEventFilter(this);
}

void FormLayout::Add(QWidget* widget, QRect start, Follow across, Follow down) {
    placed_.push_back({widget, start, across, down});
    widget->setGeometry(start);
}

void FormLayout::SetFullScreen(QWidget* view, bool on) {
    fullScreenView_ = on ? view : nullptr;
    for (const Placed& p : placed_) p.widget->setVisible(!on || p.widget == view);
    Apply();
}

void FormLayout::Apply() {
    if (fullScreenView_ != nullptr) {
        fullScreenView_->setGeometry(client_.rect());
        return;
    }
    const QSize start = startSize_();
    // Held at 0 so that a smaller client leaves the start places alone. With a start width of 1000
    // and a client 1100 wide, across is 100: a control that moves goes from x 800 to 900, one that
    // stretches from width 600 to 700.
    const int across = std::max(client_.width() - start.width(), 0);
    const int down = std::max(client_.height() - start.height(), 0);
    for (const Placed& p : placed_) {
        int x = p.start.x(), y = p.start.y(), w = p.start.width(), h = p.start.height();
        Follows(p.across, across, x, w);
        Follows(p.down, down, y, h);
        p.widget->setGeometry(x, y, w, h);
    }
}

bool FormLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &client_ && event->type() == QEvent::Resize) Apply();
    // False lets the client still get the resize itself.
    return false;
}

}  // namespace virelap
