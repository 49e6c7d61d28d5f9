/*
 * Owns a WebGL context and the renderer that draws through it. Create makes the context, makes it
 * current and only then builds the renderer. Render, Finish and the destructor make it current
 * again before they use it, since GL calls go to whichever context is current.
 */
#include "web/shell/webgl_view.h"

#include "web/shell/webgl_api.h"

namespace virelap::web {

std::unique_ptr<WebGlView> WebGlView::Create(const std::string& canvas, Drawing drawing,
                                             std::string& failure) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = drawing == Drawing::WebGl2 ? 2 : 1;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    // The lines are one pixel wide, as on the desktop without Smooth Lines.
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (context <= 0) return nullptr;
    // From here the view owns the context, so the return for a failed renderer below destroys it
    // too.
    std::unique_ptr<WebGlView> view(new WebGlView(context, drawing));
    emscripten_webgl_make_context_current(context);
    view->renderer_ = gl::SceneRenderer::Create(view->api_, failure);
    if (view->renderer_ == nullptr) return nullptr;
    return view;
}

WebGlView::WebGlView(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, Drawing drawing)
    : context_(context),
      drawing_(drawing),
      api_(drawing == Drawing::WebGl2 ? WebGl2Api() : WebGl1Api()) {}

WebGlView::~WebGlView() {
    emscripten_webgl_make_context_current(context_);
    // Released by hand while its context still exists and is current; left to member destruction,
    // the renderer would go after the context.
    renderer_.reset();
    emscripten_webgl_destroy_context(context_);
}

void WebGlView::Render(Session& session, int width, int height) {
    emscripten_webgl_make_context_current(context_);
    renderer_->Draw(session.DrawnScene(), session.ViewSize(), width, height, session.Orientation());
}

void WebGlView::Finish() {
    emscripten_webgl_make_context_current(context_);
    GLubyte pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace virelap::web
