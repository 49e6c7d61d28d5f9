// The lap line check in the window: View > Lap Line Check, the dock beside
// the view with the rows of the findings and a tick per lap line (the open
// itself marks the findings in the view). Choosing a row frames its finding;
// the lines left out are kept in the settings.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <functional>

#include "app/lap_line_check_window.h"
#include "app/side_dock.h"
#include "session/session.h"

namespace virelap {

class LapLineCheckView : public QObject {
  public:
    // Adds View > Lap Line Check to the menu and its dock to window, and
    // hands the lines the settings leave out to the session. shown gets what
    // the session returned after a chosen row or a tick.
    LapLineCheckView(QMainWindow& window, Session& session, QMenu& viewMenu,
                     std::function<void(const SessionOutput&)> shown);

    // The rows as the output has them, when they changed.
    void Show(const SessionOutput& output);
    // View > Lap Line Check: the dock, raised when already open.
    void LapLineCheckClick();

    QAction* LapLineCheck1;
    SideDock* Dock() const { return dock_; }
    // The table, made when the dock first shows.
    LapLineCheckWindow* Window() const;

  private:
    void Judge(int file, bool judged);

    Session& session_;
    std::function<void(const SessionOutput&)> shown_;
    SideDock* dock_;
    uint64_t rows_ = 0;  // the output's LinesRevision as the table shows it
};

}  // namespace virelap
