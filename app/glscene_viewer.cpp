/*
 * Turns Qt's mouse and key events into the session's own and draws the scene the session holds. An
 * input goes to the session, its output to the handler set from outside and then to the revision
 * check, which asks Qt for a frame if one is due; paintGL later reads the scene from the session
 * afresh. The renderer lives only as long as its OpenGL context: initializeGL makes it, and both
 * the context's end and the destructor release it, so code that uses it must allow for null.
 */
#include "app/glscene_viewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <utility>

#include "app/scale_label.h"
#include "app/surface_format.h"

namespace virelap {

namespace {

PointerButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::NoButton:
            return PointerButton::None;
        case Qt::LeftButton:
            return PointerButton::Left;
        case Qt::MiddleButton:
            return PointerButton::Middle;
        case Qt::RightButton:
            return PointerButton::Right;
        default:
            return PointerButton::Other;
    }
}

// The buttons held, joined by OR into one value. Left and right held together give the bits of
// both.
uint8_t ButtonsOf(Qt::MouseButtons buttons) {
    uint8_t held = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        if (buttons & button) held |= static_cast<uint8_t>(ButtonOf(button));
    }
    // Further buttons, such as back and forward, share the one value Other, so holding two of them
    // looks the same as holding one.
    if (buttons & ~(Qt::LeftButton | Qt::MiddleButton | Qt::RightButton)) {
        held |= static_cast<uint8_t>(PointerButton::Other);
    }
    return held;
}

uint8_t ModifiersOf(Qt::KeyboardModifiers modifiers) {
    uint8_t bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= kShift;
    if (modifiers & Qt::ControlModifier) bits |= kControl;
    if (modifiers & Qt::AltModifier) bits |= kAlt;
    if (modifiers & Qt::MetaModifier) bits |= kMeta;
    return bits;
}

}  // namespace

PointerEvent TGLSceneViewer::PointerOf(const QMouseEvent& event) {
    // The position is in the widget's logical pixels, the unit resizeEvent gives the session for
    // the view's size. For a move Qt reports no button, so the second field is None while the
    // third still tells what is held.
    return {{event.position().x(), event.position().y()},
            ButtonOf(event.button()),
            ButtonsOf(event.buttons()),
            ModifiersOf(event.modifiers())};
}

TGLSceneViewer::TGLSceneViewer(Session& session, QWidget* parent)
    : QOpenGLWidget(parent), session_(session) {
    setFormat(ViewSurfaceFormat());
    setFocusPolicy(Qt::ClickFocus);
    // Moves without a button held feed the readout.
    setMouseTracking(true);
}

TGLSceneViewer::~TGLSceneViewer() {
    // The base class drops the context after this object is gone.
    disconnect(contextGoing_);
    ReleaseRenderer();
}

// Can run twice, from the context's signal and from the destructor; the second call finds no
// renderer and returns. The multisample frame needs no release in that case, as paintGL begins it
// only when there is a renderer.
void TGLSceneViewer::ReleaseRenderer() {
    if (renderer_ == nullptr) return;
    // OpenGL objects can be freed only while their context is current.
    makeCurrent();
    renderer_.reset();
    multisample_.Release();
    doneCurrent();
}

void TGLSceneViewer::initializeGL() {
    // The context goes when the view moves to another window: free its buffers first.
    disconnect(contextGoing_);
    contextGoing_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                            [this] { ReleaseRenderer(); });
    QString failure;
    glApi_ = GlApiOf(*context(), failure);
    if (glApi_) {
        std::string why;
        renderer_ = gl::SceneRenderer::Create(*glApi_, why);
        failure = QString::fromStdString(why);
        // A width chosen before the context existed, or under an earlier context, carries over to
        // the new renderer.
        if (renderer_ != nullptr) renderer_->SetLineWidth(lineWidth_);
    }
    if (renderer_ == nullptr) qWarning("%s; the view stays black.", qPrintable(failure));
}

void TGLSceneViewer::resizeEvent(QResizeEvent* event) {
    // Also before the context exists: picking and fitting need the size first.
    session_.Resize({width(), height()});
    // The base class resizes the widget's framebuffer here, so this call has to stay.
    QOpenGLWidget::resizeEvent(event);
}

void TGLSceneViewer::paintGL() {
    const Scene& scene = session_.DrawnScene();
    if (renderer_ != nullptr) {
        // The scene is drawn in device pixels, while the session's view size stays in logical
        // ones. A view 801 wide at a ratio of 1.25 gives 1001 pixels.
        const qreal ratio = devicePixelRatioF();
        const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
        // When Begin returns false the frame is drawn without multisampling, and End is skipped.
        const bool smooth = smoothLines_ && multisample_.Begin(pixels);
        renderer_->Draw(scene, session_.ViewSize(), pixels.width(), pixels.height(),
                        session_.Orientation());
        // A QOpenGLWidget renders into a framebuffer of its own, not into framebuffer 0, so its id
        // is passed on.
        if (smooth) multisample_.End(defaultFramebufferObject());
        // Into the framebuffer that is bound, also while a grab of the
        // window redirects the widget's own painters.
        QOpenGLPaintDevice device(pixels);
        // Lets the painter take logical pixels on a device measured in device pixels, to match the
        // view size given to the label.
        device.setDevicePixelRatio(ratio);
        QPainter painter(&device);
        PaintScaleLabel(painter, font(), session_.Output().ScaleLabel, session_.ViewSize());
    } else {
        // Without a renderer glApi_ may be empty too, so the context's own functions clear the
        // view to black.
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Noted for a black frame as well, so that a view without a renderer does not count as behind
    // the scene.
    drawn_.Drew(scene.Changes.Revision());
}

void TGLSceneViewer::RepaintIfMoved(const SessionOutput& output) {
    if (drawn_.Due(output)) update();
}

QImage TGLSceneViewer::DrawImage(int scale) {
    if (renderer_ == nullptr) return {};
    // Goes through paintGL, so the image has the smooth lines setting of the view; larger scales
    // are drawn into a separate framebuffer below.
    if (scale == 1) return grabFramebuffer();
    const qreal ratio = devicePixelRatioF();
    // Rounded before scaling, so the image is a whole multiple of the view's pixels: 801 wide at
    // ratio 1.25 and scale 2 gives 1001 * 2 = 2002, where rounding last would give 2003.
    const QSize pixels(qRound(width() * ratio) * scale, qRound(height() * ratio) * scale);
    makeCurrent();
    QImage image;
    {
        // The block ends the framebuffer's life before doneCurrent, as its destructor needs the
        // context current. If it cannot be made or bound, the image stays null.
        QOpenGLFramebufferObject target(pixels, QOpenGLFramebufferObject::Depth);
        if (target.isValid() && target.bind()) {
            renderer_->Draw(session_.DrawnScene(), {width(), height()}, pixels.width(),
                            pixels.height(), session_.Orientation());
            image = target.toImage();
            target.release();
            // The label in view pixels, as the view paints it, then the
            // image as plain pixels again.
            image.setDevicePixelRatio(ratio * scale);
            {
                // The inner block ends the painter before the image it paints on is changed and
                // returned.
                QPainter painter(&image);
                PaintScaleLabel(painter, font(), session_.Output().ScaleLabel, session_.ViewSize());
            }
            image.setDevicePixelRatio(1.0);
        }
    }
    doneCurrent();
    return image;
}

void TGLSceneViewer::SetSmoothLines(bool on) {
    smoothLines_ = on;
    update();
}

void TGLSceneViewer::SetLineWidth(int pixels) {
    // Kept even without a renderer, for initializeGL to hand over; a width of 0 becomes 1.
    lineWidth_ = std::clamp(pixels, 1, gl::SceneRenderer::kWidestLine);
    if (renderer_ != nullptr) renderer_->SetLineWidth(lineWidth_);
    update();
}

std::optional<PixelPoint> TGLSceneViewer::ViewPixelAt(QPointF global) const {
    const QPointF at = mapFromGlobal(global);
    if (!rect().contains(at.toPoint())) return std::nullopt;
    return PixelPoint{at.x(), at.y()};
}

void TGLSceneViewer::Responded(const SessionOutput& output) {
    // The handler comes first, and may be unset; the check for a new frame follows with the same
    // output.
    if (responded_) responded_(output);
    RepaintIfMoved(output);
}

void TGLSceneViewer::mousePressEvent(QMouseEvent* event) {
    Responded(session_.Press(PointerOf(*event)));
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event) {
    Responded(session_.Move(PointerOf(*event)));
}

void TGLSceneViewer::mouseReleaseEvent(QMouseEvent* event) {
    Responded(session_.Release(PointerOf(*event)));
}

void TGLSceneViewer::mouseDoubleClickEvent(QMouseEvent* event) {
    Responded(session_.DoubleClick(PointerOf(*event)));
}

std::optional<ViewKey> TGLSceneViewer::KeyOf(const QKeyEvent& event) {
    static const std::pair<int, KeyCap> kCaps[] = {
        {Qt::Key_Left, KeyCap::Left},
        {Qt::Key_Right, KeyCap::Right},
        {Qt::Key_Up, KeyCap::Up},
        {Qt::Key_Down, KeyCap::Down},
        {Qt::Key_Plus, KeyCap::Plus},
        {Qt::Key_Equal, KeyCap::Equal},
        {Qt::Key_Minus, KeyCap::Minus},
        {Qt::Key_PageUp, KeyCap::PageUp},
        {Qt::Key_PageDown, KeyCap::PageDown},
        {Qt::Key_Escape, KeyCap::Escape},
    };
    for (const auto& [key, cap] : kCaps) {
        if (event.key() == key) return ViewKeyOf(cap, ModifiersOf(event.modifiers()));
    }
    return std::nullopt;
}

void TGLSceneViewer::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<ViewKey> key = KeyOf(*event)) {
        const SessionOutput& output = session_.Key(*key);
        // Only a key the session took counts as an input. Any other goes to the base class, which
        // ignores it so that Qt offers it to the parent widget.
        if (output.KeyTaken) {
            Responded(output);
            return;
        }
    }
    QOpenGLWidget::keyPressEvent(event);
}

void TGLSceneViewer::leaveEvent(QEvent* event) {
    Responded(session_.Leave());
    QOpenGLWidget::leaveEvent(event);
}

}  // namespace virelap
