/*
 * Builds a current OpenGL context with a bound offscreen framebuffer, or gives null at the first
 * step that fails.
 */
#include "bench/gl_frame_target.h"

#include "app/surface_format.h"

namespace virelap::bench {

std::unique_ptr<GlFrameTarget> GlFrameTarget::Create() {
    std::unique_ptr<GlFrameTarget> target(new GlFrameTarget);
    target->context_.setFormat(ViewSurfaceFormat());
    if (!target->context_.create()) return nullptr;
    // The format the context really got, which may differ from the one asked for; the two must be
    // compatible.
    target->surface_.setFormat(target->context_.format());
    target->surface_.create();
    if (!target->context_.makeCurrent(&target->surface_)) return nullptr;
    target->framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(
        kWidth, kHeight, QOpenGLFramebufferObject::Depth);
    if (!target->framebuffer_->bind()) return nullptr;
    return target;
}

GlFrameTarget::~GlFrameTarget() {
    if (framebuffer_ != nullptr) framebuffer_->release();
    // Freed by hand, while the context is still current.
    framebuffer_.reset();
    context_.doneCurrent();
}

}  // namespace virelap::bench
