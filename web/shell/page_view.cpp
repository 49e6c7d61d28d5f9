#include "web/shell/page_view.h"

#include "web/shell/canvas_view.h"
#include "web/shell/webgl_view.h"

namespace virelap::web {

void PageView::SetFramebufferSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // A new size clears the drawing buffer: the next frame draws again.
    drawn_.Forget();
}

void PageView::SetLineWidth(int pixels) {
    ApplyLineWidth(pixels);
    drawn_.Forget();
}

bool PageView::DrawChanges(Session& session) {
    if (!drawn_.Due(session.Output())) return false;
    Draw(session, width_, height_);
    return true;
}

void PageView::Draw(Session& session, int width, int height) {
    Render(session, width, height);
    // A frame of another size than the view's leaves the next one due.
    if (width == width_ && height == height_) {
        drawn_.Drew(session.DrawnScene().Changes.Revision());
    } else {
        drawn_.Forget();
    }
}

std::string DrawingText(Drawing drawing) {
    switch (drawing) {
        case Drawing::WebGl2:
            break;
        case Drawing::WebGl1:
            return "Drawn with WebGL 1";
        case Drawing::Canvas2d:
            return "Drawn without WebGL: slower on the largest tracks";
    }
    return {};
}

Drawing DrawingNamed(const std::string& name) {
    if (name == "webgl1") return Drawing::WebGl1;
    if (name == "2d") return Drawing::Canvas2d;
    return Drawing::WebGl2;
}

std::unique_ptr<PageView> CreatePageView(const std::string& canvas, Drawing best,
                                         std::string& failure) {
    // A canvas keeps the first kind of context it gives: a WebGL that
    // cannot draw leaves no 2D context to fall back to.
    for (const Drawing drawing : {Drawing::WebGl2, Drawing::WebGl1}) {
        if (best > drawing) continue;
        std::unique_ptr<PageView> view = WebGlView::Create(canvas, drawing, failure);
        if (view != nullptr || !failure.empty()) return view;
    }
    return CanvasView::Create(canvas, failure);
}

}  // namespace virelap::web
