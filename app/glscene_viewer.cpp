#include "app/glscene_viewer.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "viewer/gl/surface_format.h"
#include "viewer/navigation.h"

namespace virelap {

TGLSceneViewer::TGLSceneViewer(State& state, QWidget* parent)
    : QOpenGLWidget(parent), state_(state) {
    setFormat(gl::ViewSurfaceFormat());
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
    QString failure;
    renderer_ = gl::SceneRenderer::Create(failure);
    if (renderer_ == nullptr) qWarning("%s; the view stays black.", qPrintable(failure));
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
    MouseDown(state_, at.x(), at.y());
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    MouseMove(state_, (event->buttons() & Qt::LeftButton) != 0, at.x(), at.y());
}

}  // namespace virelap
