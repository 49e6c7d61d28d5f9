// An OpenGL context of the kind the view uses (3.3 core, or 2.1 where that is
// missing; depth buffer) drawing into an offscreen framebuffer of the view's
// size, so that a frame can be timed without a window around it.
#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <memory>

namespace virelap::bench {

class GlFrameTarget {
  public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // Nothing when no such context can be made (no display, no OpenGL).
    static std::unique_ptr<GlFrameTarget> Create();
    ~GlFrameTarget();

    QOpenGLContext& context() { return context_; }
    QOpenGLFunctions& gl() { return *context_.functions(); }
    // The framebuffer that frames are drawn into.
    GLuint framebuffer() const { return framebuffer_->handle(); }

  private:
    GlFrameTarget() = default;

    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
};

}  // namespace virelap::bench
