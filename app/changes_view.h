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
    // its dock to window. moved runs after a chosen row moved the view,
    // forgotten after the previous version was forgotten.
    ChangesView(QMainWindow& window, Session& session, QMenu& fileMenu, QAction* before,
                QMenu& viewMenu, std::function<void()> moved, std::function<void()> forgotten);

    // After each completed open or reload: the changes from the previous
    // version, or none.
    void Show();
    // View > Changes: the dock, raised when already open.
    void ChangesClick();
    // File > Forget Previous Version.
    void ForgetClick();
    // The view straight above the nodes of the row's place.
    void Frame(const ChangePlace& place);

    QAction* Changes1;
    QAction* ForgetPreviousVersion1;
    SideDock* Dock() const { return dock_; }
    // The table, made when the dock first shows.
    ChangesWindow* Window() const;

  private:
    // The rows of the last reload's changes.
    void Fill(ChangesWindow& table) const;

    Session& session_;
    std::function<void()> moved_;
    std::function<void()> forgotten_;
    SideDock* dock_;
};

}  // namespace virelap
