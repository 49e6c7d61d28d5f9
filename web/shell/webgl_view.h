// The page's view on the canvas's WebGL 2 or WebGL 1 context, drawn by the
// renderer of viewer/gl.
#pragma once

#include <emscripten/html5_webgl.h>

#include <memory>
#include <string>

#include "viewer/gl/gl_api.h"
#include "viewer/gl/scene_renderer.h"
#include "web/shell/page_view.h"

namespace virelap::web {

class WebGlView : public PageView {
  public:
    // On the canvas of the CSS selector, with WebGL 2 or 1 as `drawing`
    // says; nothing and failure left empty when the browser gives no such
    // context, nothing and why in failure when the renderer cannot draw on
    // the one it gives.
    static std::unique_ptr<WebGlView> Create(const std::string& canvas, Drawing drawing,
                                             std::string& failure);
    ~WebGlView() override;
    WebGlView(const WebGlView&) = delete;
    WebGlView& operator=(const WebGlView&) = delete;

    Drawing DrawnBy() const override { return drawing_; }
    // Reads a pixel of the frame back (WebGL's finish need not wait).
    void Finish() override;

  protected:
    void Render(Session& session, int width, int height) override;
    void ApplyLineWidth(int pixels) override { renderer_->SetLineWidth(pixels); }

  private:
    WebGlView(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, Drawing drawing);

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    Drawing drawing_;
    gl::GlApi api_;
    std::unique_ptr<gl::SceneRenderer> renderer_;
};

}  // namespace virelap::web
