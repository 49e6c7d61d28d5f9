// GLSceneViewer1: the 3D view. Draws the session's scene when its revision
// moved since the last frame, and hands the mouse and keys, as plain events,
// to the session.
#pragma once

#include <QOpenGLWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/multisample_frame.h"
#include "session/session.h"
#include "viewer/gl/scene_renderer.h"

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
    // Asks for a frame when the scene's revision moved since the frame last
    // drawn; every input ends here.
    void RepaintIfMoved(const SessionOutput& output);
    // The scene's revision as the last frame showed it.
    uint64_t DrawnRevision() const { return drawn_.Revision(); }

    // View > Smooth Lines: multisampled frames.
    void SetSmoothLines(bool on);
    bool SmoothLines() const { return smoothLines_; }
    // View > Line Width: 1 to 3 device pixels.
    void SetLineWidth(int pixels);
    int LineWidth() const { return lineWidth_; }
    // Where a point of the screen lies in the view, when it lies over it.
    std::optional<PixelPoint> ViewPixelAt(QPointF global) const;

    // Runs after each event of the view with what the session returned.
    void OnOutput(std::function<void(const SessionOutput&)> handler) {
        responded_ = std::move(handler);
    }

    // The key of a key press, as the view controller takes it.
    static std::optional<ViewKey> KeyOf(const QKeyEvent& event);
    // A mouse event as the session takes it.
    static PointerEvent PointerOf(const QMouseEvent& event);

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
    void Responded(const SessionOutput& output);

    Session& session_;
    std::optional<gl::GlApi> glApi_;  // the renderer's entry points on the view's context
    std::unique_ptr<gl::SceneRenderer> renderer_;
    QMetaObject::Connection contextGoing_;
    MultisampleFrame multisample_;
    bool smoothLines_ = false;
    int lineWidth_ = 1;
    FrameRevision drawn_;
    std::function<void(const SessionOutput&)> responded_;
};

}  // namespace virelap
