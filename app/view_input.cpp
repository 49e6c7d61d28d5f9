/*
 * Turns mouse and key events into changes of the view. Press stores the button and position that
 * start a pan, each Move pans from the stored position to the new one, and Release ends it.
 * DoubleClick works apart from the pan, and KeyOf only translates a key, leaving the camera to its
 * caller.
 */
#include "app/view_input.h"

#include "viewer/pan.h"

namespace virelap {

namespace {

PixelPoint At(const QMouseEvent& event) {
    return {event.position().x(), event.position().y()};
}

}  // namespace

void ViewInput::Press(const QMouseEvent& event) {
    // A second button pressed during a pan is ignored; the first one keeps it.
    if (panButton_ != Qt::NoButton) return;
    const bool pans =
        event.button() == Qt::MiddleButton ||
        (event.button() == Qt::LeftButton && (event.modifiers() & Qt::ShiftModifier) != 0);
    if (!pans) return;
    panButton_ = event.button();
    panFrom_ = At(event);
}

bool ViewInput::Move(const QMouseEvent& event, const ViewBasis& basis, ViewportSize size) {
    if (panButton_ == Qt::NoButton) return false;
    const PixelPoint to = At(event);
    PanView(state_.scene, basis, size, panFrom_, to);
    // Each move covers only its own step: from 10 to 14 to 20 pans by 4 and then 6. With the old
    // start kept, the second would pan by 10.
    panFrom_ = to;
    return true;
}

void ViewInput::Release(const QMouseEvent& event) {
    // On a release, buttons() holds those still down, so letting go of another button does not end
    // the pan.
    if ((event.buttons() & panButton_) == 0) panButton_ = Qt::NoButton;
}

void ViewInput::DoubleClick(const QMouseEvent& event, const ViewBasis& basis, ViewportSize size,
                            NodeChunks& nodes) {
    if (event.button() != Qt::LeftButton) return;
    const auto picked = nodes.Nearest(state_.scene, basis, size, At(event), kPickRadius);
    if (!picked) return;
    const TLineNode& node = TrackLine(state_.scene, picked->Line)->Nodes()[picked->Node];
    TargetPoint(state_.scene, node.X, node.Y, node.Z);
}

std::optional<ViewKey> ViewInput::KeyOf(const QKeyEvent& event) {
    // Shift is allowed: + is a shifted key on many keyboards.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Left:
            return ViewKey::Left;
        case Qt::Key_Right:
            return ViewKey::Right;
        case Qt::Key_Up:
            return ViewKey::Up;
        case Qt::Key_Down:
            return ViewKey::Down;
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // the + key without Shift
        case Qt::Key_PageUp:
            return ViewKey::ZoomIn;
        case Qt::Key_Minus:
        case Qt::Key_PageDown:
            return ViewKey::ZoomOut;
        default:
            return std::nullopt;
    }
}

}  // namespace virelap
