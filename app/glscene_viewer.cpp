#include "app/glscene_viewer.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include "session/mouse_commands.h"

namespace virelap {

TGLSceneViewer::TGLSceneViewer(State& state, QWidget* parent)
    : QOpenGLWidget(parent), state_(state) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    setFormat(format);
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
    doneCurrent();
}

void TGLSceneViewer::initializeGL() {
    // The context goes when the view moves to another window: free its buffers first.
    disconnect(contextGoing_);
    contextGoing_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                            [this] { ReleaseRenderer(); });
    renderer_ = gl::SceneRenderer::Create();
    if (renderer_ == nullptr) {
        qWarning("The OpenGL context offers no fixed-function pipeline; the view stays black.");
    }
}

void TGLSceneViewer::paintGL() {
    if (renderer_ != nullptr) {
        const qreal ratio = devicePixelRatioF();
        renderer_->Draw(state_.scene, {width(), height()}, qRound(width() * ratio),
                        qRound(height() * ratio), orientation_);
    } else {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    state_.scene.Changes.FrameDrawn();
}

void TGLSceneViewer::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    StartDrag(state_, at.x(), at.y());
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    DragCamera(state_, (event->buttons() & Qt::LeftButton) != 0, at.x(), at.y());
}

}  // namespace virelap
