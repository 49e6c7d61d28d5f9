// The track check in the window: View > Track Check, the dock beside the
// view with the rows of the open joins (the open itself marks the joins in
// the view). Choosing a row frames its join.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <functional>

#include "app/side_dock.h"
#include "app/track_check_window.h"
#include "session/session.h"

namespace virelap {

class TrackCheckView : public QObject {
  public:
    // Adds View > Track Check to the menu and its dock to window. shown gets
    // what the session returned after a chosen row moved the view.
    TrackCheckView(QMainWindow& window, Session& session, QMenu& viewMenu,
                   std::function<void(const SessionOutput&)> shown);

    // The rows as the output has them, when they changed.
    void Show(const SessionOutput& output);
    // View > Track Check: the dock, raised when already open.
    void TrackCheckClick();

    QAction* TrackCheck1;
    SideDock* Dock() const { return dock_; }
    // The table, made when the dock first shows.
    TrackCheckWindow* Window() const;

  private:
    Session& session_;
    std::function<void(const SessionOutput&)> shown_;
    SideDock* dock_;
    uint64_t rows_ = 0;  // the output's JoinsRevision as the table shows it
};

}  // namespace virelap
