/*
 * Keeps one multisampled framebuffer from frame to frame: Begin binds it, the caller draws, and
 * End copies the colours into the target and leaves that bound. End must follow a Begin that
 * returned true, because it uses framebuffer_ without checking it.
 */
#include "app/multisample_frame.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace virelap {

bool MultisampleFrame::Begin(QSize pixels) {
    if (unavailable_ || pixels.isEmpty()) return false;
    if (framebuffer_ == nullptr || framebuffer_->size() != pixels) {
        if (!QOpenGLFramebufferObject::hasOpenGLFramebufferBlit()) {
            unavailable_ = true;
            return false;
        }
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        format.setSamples(kSamples);
        framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(pixels, format);
        // A context that has no multisampled framebuffers gives a plain one,
        // which would only cost a copy.
        if (!framebuffer_->isValid() || framebuffer_->format().samples() < 2) {
            // The failure is kept in unavailable_, so later frames return at once instead of
            // trying the allocation again; Release does not clear it.
            framebuffer_.reset();
            unavailable_ = true;
            return false;
        }
    }
    return framebuffer_->bind();
}

void MultisampleFrame::End(GLuint target) {
    QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
    const QSize size = framebuffer_->size();
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_->handle());
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Both rectangles are the same size, as a blit from a multisampled buffer requires.
    gl->glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace virelap
