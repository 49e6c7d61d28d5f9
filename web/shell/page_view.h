// The page's 3D view on its canvas, drawn by whatever the browser offers:
// WebGL 2, else WebGL 1 (both through the renderer of viewer/gl), else the
// canvas's 2D context with the software frame. It draws a frame when the
// scene's revision moved since the last frame (FrameRevision), as the
// window's view does.
#pragma once

#include <memory>
#include <string>

#include "session/session.h"
#include "session/session_output.h"

namespace virelap::web {

// What draws the view, best first.
enum class Drawing { WebGl2, WebGl1, Canvas2d };

class PageView {
  public:
    virtual ~PageView() = default;

    virtual Drawing DrawnBy() const = 0;
    // The canvas's drawing buffer, in device pixels.
    void SetFramebufferSize(int width, int height);
    // The lines' width in pixels (1 to the renderer's widest); the next
    // frame draws with it.
    void SetLineWidth(int pixels);
    // Draws when the scene changed since the last frame; whether it drew.
    bool DrawChanges(Session& session);
    // Draws now, into a drawing buffer of the given size (an export larger
    // than the view), with the projection of the view's size.
    void Draw(Session& session, int width, int height);
    // Waits until the frame is drawn: for timing a frame.
    virtual void Finish() {}

  protected:
    virtual void Render(Session& session, int width, int height) = 0;
    virtual void ApplyLineWidth(int pixels) = 0;

  private:
    int width_ = 800;
    int height_ = 600;
    FrameRevision drawn_;
};

// What the status line says of the drawing: nothing for WebGL 2.
std::string DrawingText(Drawing drawing);

// "webgl1" and "2d" name the lesser drawings; anything else WebGL 2.
Drawing DrawingNamed(const std::string& name);

// The view on the canvas of the CSS selector, by the best of the drawings
// from `best` down that the browser gives; nothing, and why in failure, when
// it gives none.
std::unique_ptr<PageView> CreatePageView(const std::string& canvas, Drawing best,
                                         std::string& failure);

}  // namespace virelap::web
