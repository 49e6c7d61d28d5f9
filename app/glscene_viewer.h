// GLSceneViewer1: the 3D view. Draws the scene through the camera when the
// scene has changed since the last frame, and hands the mouse and keys, as
// plain events, to the session's view controller.
#pragma once

#include <QOpenGLWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/multisample_frame.h"
#include "session/session.h"
#include "viewer/gl/scene_renderer.h"
#include "viewer/projection.h"

namespace virelap {

class TGLSceneViewer : public QOpenGLWidget {
  public:
    TGLSceneViewer(Session& session, QWidget* parent);
    ~TGLSceneViewer() override;

    // Whether the context offered what drawing needs; false before the view is
    // first shown.
    bool CanDraw() const { return renderer_ != nullptr; }
    // The view as drawn, at its device pixels times scale, through the same
    // projection; lines stay one device pixel wide. A null image when the view
    // cannot draw.
    QImage DrawImage(int scale);
    // Asks for a frame when the scene changed since the one last drawn; every
    // command that may change the scene ends here.
    void ShowChanges();
    // The scene's revision as the last frame showed it.
    uint64_t DrawnRevision() const { return drawnRevision_; }

    // View > Smooth Lines: multisampled frames.
    void SetSmoothLines(bool on);
    bool SmoothLines() const { return smoothLines_; }
    // View > Line Width: 1 to 3 device pixels.
    void SetLineWidth(int pixels);
    int LineWidth() const { return lineWidth_; }
    // Where a point of the screen lies in the view, when it lies over it.
    std::optional<PixelPoint> ViewPixelAt(QPointF global) const;

    // Runs after each event of the view that changed what the readout says.
    void OnViewResponse(std::function<void(const ViewResponse&)> handler) {
        responded_ = std::move(handler);
    }

    // The key of a key press, as the view controller takes it.
    static std::optional<ViewKey> KeyOf(const QKeyEvent& event);

  protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void ReleaseRenderer();
    void Responded(const ViewResponse& response);

    Session& session_;
    std::optional<gl::GlApi> glApi_;  // the renderer's entry points on the view's context
    std::unique_ptr<gl::SceneRenderer> renderer_;
    QMetaObject::Connection contextGoing_;
    MultisampleFrame multisample_;
    bool smoothLines_ = false;
    int lineWidth_ = 1;
    uint64_t drawnRevision_ = 0;  // of the scene, as the last frame showed it
    std::function<void(const ViewResponse&)> responded_;
};

}  // namespace virelap
