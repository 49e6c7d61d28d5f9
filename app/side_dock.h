// A window beside the main one, Profiles or Track Check: a dock widget that
// the user can dock at the bottom or the right of the main window, or let
// float. It first opens floating, placed within the screen beside the main
// window where there is room, clear of the log and of the other side windows
// (app/dock_placement.h), so that the main window
// keeps its size and layout until the user docks it; docked, the main window
// grows to keep the controls where they are. A floating one always lies
// within the available area of its screen.
#pragma once

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QSize>
#include <functional>
#include <vector>

namespace virelap {

class SideDock : public QDockWidget {
  public:
    // make: the contents, made when the dock first shows; one that the
    // settings show at start-up, before the window, once the start-up's
    // first events are done (the open of the command line's track among
    // them). wanted and least:
    // the floating window's size when it first opens, and the least it takes.
    SideDock(QMainWindow& window, const QString& name, const QString& title,
             std::function<QWidget*()> make, QSize wanted, QSize least);

    // Shows it and gives it the keys: the first time where app/dock_placement.h
    // puts it (unless the settings placed it), later where it was.
    void Open();
    // The contents, once made.
    QWidget* Contents() const { return widget(); }

    // After the settings restored the docks: a dock they placed is no longer new.
    void Restored();
    // Shown once, here or in an earlier run: it opens where it was.
    bool Placed() const { return placed_; }
    // Within the screen, when floating.
    void KeepOnScreen();
    // A part of the main window that it must not cover when it first opens.
    void KeepClearOf(const QWidget* widget) { keepClear_.push_back(widget); }

  protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    static constexpr QEvent::Type kMakeEvent = QEvent::Type(QEvent::User + 1);
    void Make();
    void PlaceFirst();
    void KeepOnScreenSoon();

    QMainWindow& window_;
    std::function<QWidget*()> make_;
    QSize wanted_;
    QSize least_;
    std::vector<const QWidget*> keepClear_;
    bool placed_ = false;  // by the first Open, or by the settings
    bool checkPending_ = false;
};

}  // namespace virelap
