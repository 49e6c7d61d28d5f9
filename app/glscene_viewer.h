// GLSceneViewer1: the 3D view. Draws the scene through the camera and hands
// the mouse to the navigation handlers.
#pragma once

#include <QOpenGLWidget>
#include <memory>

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

  protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void ReleaseRenderer();

    State& state_;
    std::unique_ptr<gl::SceneRenderer> renderer_;
    QMetaObject::Connection contextGoing_;
    ViewOrientation orientation_;
};

}  // namespace virelap
