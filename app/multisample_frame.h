// Multisampled drawing for View > Smooth Lines: a frame is drawn into a
// framebuffer of several samples per pixel, then resolved into the view's own.
#pragma once

#include <QOpenGLFramebufferObject>
#include <QSize>
#include <memory>

namespace virelap {

class MultisampleFrame {
  public:
    static constexpr int kSamples = 4;

    // Binds a multisampled framebuffer of that size, made when first needed
    // and remade when the size changes; false when the context offers none,
    // and the frame then goes to the framebuffer bound before.
    bool Begin(QSize pixels);
    // Resolves the frame into the framebuffer target and binds that again.
    void End(GLuint target);
    // Frees the framebuffer; its context must be current.
    void Release() { framebuffer_.reset(); }

  private:
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
    bool unavailable_ = false;
};

}  // namespace virelap
