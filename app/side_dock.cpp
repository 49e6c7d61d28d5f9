#include "app/side_dock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

#include "app/dock_placement.h"

namespace virelap {

SideDock::SideDock(QMainWindow& window, const QString& name, const QString& title,
                   std::function<QWidget*()> make, QSize wanted, QSize least)
    : QDockWidget(title, &window),
      window_(window),
      make_(std::move(make)),
      wanted_(wanted),
      least_(least) {
    setObjectName(name);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    // Docked at the bottom when the user docks it by a double-click on its
    // title. It floats once it first opens (PlaceFirst), not before: a
    // floating dock is a window of the system's, made at once even while
    // hidden, and costs memory that nothing uses.
    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    hide();
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating) KeepOnScreenSoon();
    });
}

void SideDock::Make() {
    if (widget() != nullptr || !make_) return;
    QWidget* contents = make_();
    // No window of its own any longer: part of the dock. Docked, it takes no
    // more room than the least it works at, whatever its parts would like.
    contents->setParent(this);
    contents->setMinimumSize(least_);
    setWidget(contents);
}

void SideDock::showEvent(QShowEvent* event) {
    if (window_.isVisible()) {
        Make();
    } else if (widget() == nullptr) {
        // Shown by the settings at start-up, before the window: made after
        // the start-up's first events, the open of the command line's track
        // among them, so that the track shows first and the contents are
        // made and filled once, with it, as a later Open makes them.
        QCoreApplication::postEvent(this, new QEvent(kMakeEvent), Qt::LowEventPriority);
    }
    QDockWidget::showEvent(event);
    KeepOnScreenSoon();
}

bool SideDock::event(QEvent* event) {
    if (event->type() != kMakeEvent) return QDockWidget::event(event);
    Make();
    if (isVisible() && widget() != nullptr) widget()->show();
    return true;
}

void SideDock::Restored() {
    placed_ = true;
}

void SideDock::Open() {
    Make();
    if (!placed_) PlaceFirst();
    // Its contents too, should they have been closed on their own.
    widget()->show();
    show();
    raise();
    activateWindow();
}

void SideDock::PlaceFirst() {
    placed_ = true;
    setFloating(true);
    const QScreen* screen = window_.screen();
    if (screen == nullptr) return;
    const auto global = [](const QWidget* w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    const QWidget* view = window_.centralWidget();
    const QRect viewRect = view == nullptr ? QRect() : global(view);
    std::vector<QRect> clear;
    for (const QWidget* part : keepClear_) {
        if (part->isVisible()) clear.push_back(global(part));
    }
    for (const SideDock* other : window_.findChildren<SideDock*>()) {
        if (other != this && other->isFloating() && other->isVisible()) {
            clear.push_back(other->frameGeometry());
        }
    }
    // No smaller than the dock is with its title and the contents at their least.
    const QSize least = least_.expandedTo(minimumSizeHint());
    const QRect place = FloatingPlace(screen->availableGeometry(), window_.frameGeometry(),
                                      viewRect, wanted_.expandedTo(least), least, clear);
    // The frame's decorations are not known before it shows: taken as the
    // main window's, the place is for the frame as it will be.
    const QRect frame = window_.frameGeometry();
    const QRect inside = window_.geometry();
    setGeometry(place.adjusted(inside.left() - frame.left(), inside.top() - frame.top(),
                               inside.right() - frame.right(), inside.bottom() - frame.bottom()));
}

void SideDock::KeepOnScreen() {
    checkPending_ = false;
    if (!isFloating() || !isVisible()) return;
    const QScreen* here = screen();
    if (here == nullptr) return;
    const QRect available = here->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect inside = WithinScreen(frame, available);
    if (inside == frame) return;
    // The frame moves; the inside keeps its offset within it.
    const QPoint offset = geometry().topLeft() - frame.topLeft();
    const QSize decorations = frame.size() - geometry().size();
    setGeometry(QRect(inside.topLeft() + offset, inside.size() - decorations));
}

void SideDock::KeepOnScreenSoon() {
    // Once the move or resize has settled, as the window system reports it.
    if (checkPending_) return;
    checkPending_ = true;
    QTimer::singleShot(0, this, [this] { KeepOnScreen(); });
}

void SideDock::moveEvent(QMoveEvent* event) {
    QDockWidget::moveEvent(event);
    if (isFloating()) KeepOnScreenSoon();
}

void SideDock::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
    if (isFloating()) KeepOnScreenSoon();
}

}  // namespace virelap
