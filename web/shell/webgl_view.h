// The page's 3D view: the canvas's WebGL 2 context and the renderer of
// viewer/gl on it. It draws a frame when the scene's revision moved since
// the last frame (FrameRevision), as the window's view does.
#pragma once

#include <emscripten/html5_webgl.h>

#include <cstdint>
#include <memory>
#include <string>

#include "session/session.h"
#include "viewer/gl/gl_api.h"
#include "viewer/gl/scene_renderer.h"

namespace virelap::web {

class WebGlView {
  public:
    // On the canvas of the CSS selector; nothing, and why in failure, when
    // the browser gives no WebGL 2 context or the renderer cannot draw on it.
    static std::unique_ptr<WebGlView> Create(const std::string& canvas, std::string& failure);
    ~WebGlView();
    WebGlView(const WebGlView&) = delete;
    WebGlView& operator=(const WebGlView&) = delete;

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
    // Waits until the frame is drawn, by reading a pixel of it back (WebGL's
    // finish need not wait): for timing a frame.
    void Finish();

  private:
    explicit WebGlView(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    gl::GlApi api_;
    std::unique_ptr<gl::SceneRenderer> renderer_;
    int width_ = 800;
    int height_ = 600;
    FrameRevision drawn_;
};

}  // namespace virelap::web
