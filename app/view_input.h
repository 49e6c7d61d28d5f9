// What the view does with the mouse and keys beyond the orbit and the wheel:
// a middle drag or a Shift+left drag pans, a double-click on a node makes it
// the target, and the arrows, + and -, Page Up and Page Down move the camera.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

#include "session/state.h"
#include "session/view_commands.h"
#include "viewer/node_chunks.h"
#include "viewer/projection.h"

namespace virelap {

class ViewInput {
  public:
    // How near, in pixels, a double-click must come to a node to pick it.
    static constexpr double kPickRadius = 6.0;

    explicit ViewInput(State& state) : state_(state) {}

    // A press over the view; a middle press, or a left press with Shift,
    // starts a pan that lasts while that button is held.
    void Press(const QMouseEvent& event);
    // A move of a pan; false when no pan runs and the orbit takes the move.
    bool Move(const QMouseEvent& event, const ViewBasis& basis, ViewportSize size);
    void Release(const QMouseEvent& event);
    // A double-click with the left button on a node of a drawn track line,
    // picked from the view's projected nodes.
    void DoubleClick(const QMouseEvent& event, const ViewBasis& basis, ViewportSize size,
                     NodeChunks& nodes);

    // The view key of a key press, if it is one.
    static std::optional<ViewKey> KeyOf(const QKeyEvent& event);

  private:
    State& state_;
    Qt::MouseButton panButton_ = Qt::NoButton;
    PixelPoint panFrom_{0.0, 0.0};
};

}  // namespace virelap
