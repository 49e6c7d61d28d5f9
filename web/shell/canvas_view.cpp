/*
 * Draws the view in software and copies the finished pixels to the canvas's 2D context. Create
 * asks for that context before it builds a view. Render then fills frame_ and passes its pixel
 * pointer and size to the JS function, which reads four bytes a pixel: 1,920,000 for an 800 by 600
 * frame.
 */
#include "web/shell/canvas_view.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(bool, virelap_canvas_2d, (const char* selector), {
    const canvas = document.querySelector(UTF8ToString(selector));
    return canvas !== null && canvas.getContext('2d', { alpha: false }) !== null;
});

// The frame's pixels onto the canvas, whose drawing buffer takes the frame's size.
EM_JS(void, virelap_canvas_put, (const char* selector, const uint8_t* pixels, int width, int height), {
    const canvas = document.querySelector(UTF8ToString(selector));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    const data = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    canvas.getContext('2d', { alpha: false }).putImageData(new ImageData(data, width, height), 0, 0);
});
// clang-format on

namespace virelap::web {

std::unique_ptr<CanvasView> CanvasView::Create(const std::string& canvas, std::string& failure) {
    if (!virelap_canvas_2d(canvas.c_str())) {
        failure = "This browser offers neither WebGL nor a 2D canvas on this page";
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<CanvasView>(new CanvasView(canvas));
}

void CanvasView::Render(Session& session, int width, int height) {
    frame_.Draw(session.DrawnScene(), session.ViewSize(), width, height, session.Orientation());
    // The JS side looks at these bytes in place, so frame_ has to keep them until the call
    // returns.
    virelap_canvas_put(canvas_.c_str(), frame_.Pixels().data(), frame_.Width(), frame_.Height());
}

}  // namespace virelap::web
