// What the last reload changed, in the window: View > Changes (the dock of
// its rows beside the view, whose chosen row the view frames) and File >
// Forget Previous Version. The scene draws the previous version and the
// moved parts itself.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <functional>

#include "app/changes_window.h"
#include "app/side_dock.h"
#include "session/session.h"

namespace virelap {

class ChangesView : public QObject {
  public:
    // Adds File > Forget Previous Version before `before`, View > Changes and
    // its dock to window. shown gets what the session returned after a
    // chosen row or Forget Previous Version.
    ChangesView(QMainWindow& window, Session& session, QMenu& fileMenu, QAction* before,
                QMenu& viewMenu, std::function<void(const SessionOutput&)> shown);

    // The rows and Forget Previous Version as the output has them.
    void Show(const SessionOutput& output);
    // View > Changes: the dock, raised when already open.
    void ChangesClick();
    // File > Forget Previous Version.
    void ForgetClick();

    QAction* Changes1;
    QAction* ForgetPreviousVersion1;
    SideDock* Dock() const { return dock_; }
    // The table, made when the dock first shows.
    ChangesWindow* Window() const;

  private:
    Session& session_;
    std::function<void(const SessionOutput&)> shown_;
    SideDock* dock_;
    uint64_t rows_ = 0;  // the output's ChangesRevision as the table shows it
};

}  // namespace virelap
