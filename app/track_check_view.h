// The track check in the window: after each completed open or reload, the
// rows of View > Track Check (the open itself marks the joins in the view),
// in a dock beside the view. Choosing a row frames its join.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <functional>
#include <optional>

#include "app/side_dock.h"
#include "app/track_check_window.h"
#include "geometry/track_check.h"
#include "session/view_controller.h"
#include "viewer/scene.h"

namespace virelap {

class TrackCheckView : public QObject {
  public:
    // Adds View > Track Check to the menu and its dock to window. moved runs
    // after a chosen row moved the view.
    TrackCheckView(QMainWindow& window, Scene& scene, ViewController& view, QMenu& viewMenu,
                   std::function<void()> moved);

    // The check of the track now on screen.
    void Show(const TrackCheck& check);
    // View > Track Check: the dock, raised when already open.
    void TrackCheckClick();
    // The view frames the join's bar from the direction it looks from: the
    // bar spans a third of the view.
    void FrameOn(const JoinFigures& join);

    QAction* TrackCheck1;
    SideDock* Dock() const { return dock_; }
    // The table, made when the dock first shows.
    TrackCheckWindow* Window() const;

  private:
    Scene& scene_;
    ViewController& view_;
    std::function<void()> moved_;
    SideDock* dock_;
    std::optional<TrackCheck> check_;
};

}  // namespace virelap
