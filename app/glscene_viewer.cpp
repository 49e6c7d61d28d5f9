#include "app/glscene_viewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include "session/mouse_commands.h"
#include "session/view_commands.h"
#include "viewer/gl/surface_format.h"
#include "viewer/navigation.h"

namespace virelap {

TGLSceneViewer::TGLSceneViewer(State& state, QWidget* parent)
    : QOpenGLWidget(parent), state_(state) {
    setFormat(gl::ViewSurfaceFormat());
    setFocusPolicy(Qt::ClickFocus);
    // Moves without a button held feed the readout.
    setMouseTracking(true);
}

TGLSceneViewer::~TGLSceneViewer() {
    // The base class drops the context after this object is gone.
    disconnect(contextGoing_);
    ReleaseRenderer();
}

void TGLSceneViewer::ReleaseRenderer() {
    if (renderer_ == nullptr) return;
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
    renderer_ = gl::SceneRenderer::Create(failure);
    if (renderer_ == nullptr) qWarning("%s; the view stays black.", qPrintable(failure));
}

void TGLSceneViewer::paintGL() {
    if (renderer_ != nullptr) {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
        const bool smooth = smoothLines_ && multisample_.Begin(pixels);
        renderer_->Draw(state_.scene, Size(), pixels.width(), pixels.height(), orientation_);
        if (smooth) multisample_.End(defaultFramebufferObject());
    } else {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    state_.scene.Changes.FrameDrawn();
}

QImage TGLSceneViewer::DrawImage(int scale) {
    if (renderer_ == nullptr) return {};
    if (scale == 1) return grabFramebuffer();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(width() * ratio) * scale, qRound(height() * ratio) * scale);
    makeCurrent();
    QImage image;
    {
        QOpenGLFramebufferObject target(pixels, QOpenGLFramebufferObject::Depth);
        if (target.isValid() && target.bind()) {
            renderer_->Draw(state_.scene, {width(), height()}, pixels.width(), pixels.height(),
                            orientation_);
            image = target.toImage();
            target.release();
        }
    }
    doneCurrent();
    return image;
}

void TGLSceneViewer::SetSmoothLines(bool on) {
    smoothLines_ = on;
    update();
}

const ViewBasis& TGLSceneViewer::Basis() {
    return orientation_.Update(state_.scene.GLCamera1);
}

namespace {
PixelPoint PixelOf(const QMouseEvent& event) {
    return {event.position().x(), event.position().y()};
}
}  // namespace

void TGLSceneViewer::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    StartDrag(state_, at.x(), at.y());
    input_.Press(*event);
    pressAt_ = at;
    clickMayFollow_ = event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton &&
                      (event->modifiers() & Qt::ShiftModifier) == 0;
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        readout_.Hover(PixelOf(*event), Basis(), Size());
        return;
    }
    const QPoint at = event->position().toPoint();
    if (at != pressAt_) clickMayFollow_ = false;
    if (input_.Move(*event, Basis(), Size())) return;
    DragCamera(state_, (event->buttons() & Qt::LeftButton) != 0, at.x(), at.y());
}

void TGLSceneViewer::mouseReleaseEvent(QMouseEvent* event) {
    input_.Release(*event);
    const bool click = clickMayFollow_ && event->button() == Qt::LeftButton &&
                       event->position().toPoint() == pressAt_;
    clickMayFollow_ = false;
    if (click) readout_.Click(PixelOf(*event), Basis(), Size());
}

void TGLSceneViewer::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click is a press as any other.
    mousePressEvent(event);
    clickMayFollow_ = false;
    input_.DoubleClick(*event, Basis(), Size(), readout_.Nodes());
}

void TGLSceneViewer::keyPressEvent(QKeyEvent* event) {
    if (const auto key = ViewInput::KeyOf(*event)) {
        PressViewKey(state_, *key);
        return;
    }
    if (event->key() == Qt::Key_Escape && readout_.Pinned()) {
        readout_.Unpin();
        return;
    }
    QOpenGLWidget::keyPressEvent(event);
}

void TGLSceneViewer::leaveEvent(QEvent* event) {
    readout_.Leave();
    QOpenGLWidget::leaveEvent(event);
}

}  // namespace virelap
