// The page's view where the browser gives no WebGL: the software frame of
// viewer/gl, put on the canvas's 2D context.
#pragma once

#include <memory>
#include <string>

#include "viewer/gl/software_frame.h"
#include "web/shell/page_view.h"

namespace virelap::web {

class CanvasView : public PageView {
  public:
    // Nothing, and why in failure, when the canvas gives no 2D context either.
    static std::unique_ptr<CanvasView> Create(const std::string& canvas, std::string& failure);

    Drawing DrawnBy() const override { return Drawing::Canvas2d; }

  protected:
    void Render(Session& session, int width, int height) override;
    void ApplyLineWidth(int pixels) override { frame_.SetLineWidth(pixels); }

  private:
    explicit CanvasView(std::string canvas) : canvas_(std::move(canvas)) {}

    std::string canvas_;
    gl::SoftwareFrame frame_;
};

}  // namespace virelap::web
