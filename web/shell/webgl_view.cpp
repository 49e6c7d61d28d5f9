#include "web/shell/webgl_view.h"

#include "web/shell/webgl_api.h"

namespace virelap::web {

std::unique_ptr<WebGlView> WebGlView::Create(const std::string& canvas, std::string& failure) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    // The lines are one pixel wide, as on the desktop without Smooth Lines.
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (context <= 0) {
        failure = "This browser offers no WebGL 2 on this page";
        return nullptr;
    }
    std::unique_ptr<WebGlView> view(new WebGlView(context));
    emscripten_webgl_make_context_current(context);
    view->renderer_ = gl::SceneRenderer::Create(view->api_, failure);
    if (view->renderer_ == nullptr) return nullptr;
    return view;
}

WebGlView::WebGlView(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : context_(context), api_(WebGl2Api()) {}

WebGlView::~WebGlView() {
    emscripten_webgl_make_context_current(context_);
    renderer_.reset();
    emscripten_webgl_destroy_context(context_);
}

void WebGlView::SetFramebufferSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // A new size clears the drawing buffer: the next frame draws again.
    drawn_.Forget();
}

void WebGlView::SetLineWidth(int pixels) {
    renderer_->SetLineWidth(pixels);
    drawn_.Forget();
}

bool WebGlView::DrawChanges(Session& session) {
    if (!drawn_.Due(session.Output())) return false;
    Draw(session, width_, height_);
    return true;
}

void WebGlView::Draw(Session& session, int width, int height) {
    emscripten_webgl_make_context_current(context_);
    renderer_->Draw(session.DrawnScene(), session.ViewSize(), width, height, session.Orientation());
    // A frame of another size than the view's leaves the next one due.
    if (width == width_ && height == height_) {
        drawn_.Drew(session.DrawnScene().Changes.Revision());
    } else {
        drawn_.Forget();
    }
}

void WebGlView::Finish() {
    emscripten_webgl_make_context_current(context_);
    GLubyte pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace virelap::web
