// GLSceneViewer1: the 3D view. Draws the scene through the camera and hands
// the mouse and keys to the navigation handlers and the readout.
#pragma once

#include <QOpenGLWidget>
#include <memory>

#include "app/multisample_frame.h"
#include "app/view_input.h"
#include "app/view_readout.h"
#include "session/state.h"
#include "viewer/gl/scene_renderer.h"
#include "viewer/projection.h"

namespace virelap {

class TGLSceneViewer : public QOpenGLWidget {
  public:
    TGLSceneViewer(State& state, QWidget* parent);
    ~TGLSceneViewer() override;

    // Whether the context offered what drawing needs; false before the view is
    // first shown.
    bool CanDraw() const { return renderer_ != nullptr; }
    // The view as drawn, at its device pixels times scale, through the same
    // projection; lines stay one device pixel wide. A null image when the view
    // cannot draw.
    QImage DrawImage(int scale);

    // View > Smooth Lines: multisampled frames.
    void SetSmoothLines(bool on);
    bool SmoothLines() const { return smoothLines_; }

    ViewReadout& Readout() { return readout_; }

  protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void ReleaseRenderer();
    // The orientation the next frame shows, and the size it is projected for.
    const ViewBasis& Basis();
    ViewportSize Size() const { return {width(), height()}; }

    State& state_;
    std::unique_ptr<gl::SceneRenderer> renderer_;
    QMetaObject::Connection contextGoing_;
    ViewOrientation orientation_;
    ViewInput input_{state_};
    ViewReadout readout_{state_};
    // A click is a left press and release on one spot with nothing between
    // that moved the view; the release that ends a double-click is none.
    QPoint pressAt_;
    bool clickMayFollow_ = false;
    MultisampleFrame multisample_;
    bool smoothLines_ = false;
};

}  // namespace virelap
