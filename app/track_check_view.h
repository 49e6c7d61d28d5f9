// The track check in the window: after each completed open or reload, the
// rows of View > Track Check (the open itself marks the joins in the view).
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <functional>
#include <optional>

#include "app/track_check_window.h"
#include "geometry/track_check.h"
#include "viewer/scene.h"

namespace virelap {

class TrackCheckView : public QObject {
  public:
    // Adds View > Track Check to the menu; the table's window belongs to
    // window. moved runs after a chosen row moved the view.
    TrackCheckView(QWidget& window, Scene& scene, QMenu& viewMenu, std::function<void()> moved);

    // The check of the track now on screen.
    void Show(const TrackCheck& check);
    // View > Track Check: the table, not modal, raised when already open.
    void TrackCheckClick();
    // The view's target goes to the join's bar, the camera keeps its offset.
    void CentreOn(const JoinFigures& join);

    QAction* TrackCheck1;
    // Made on first use.
    TrackCheckWindow* Window() const { return window_; }

  private:
    QWidget& parent_;
    Scene& scene_;
    std::function<void()> moved_;
    TrackCheckWindow* window_ = nullptr;
    std::optional<TrackCheck> check_;
};

}  // namespace virelap
