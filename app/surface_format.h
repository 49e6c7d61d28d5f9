// The OpenGL context the view asks for (3.3 core profile, or 2.1 where 3.3
// core cannot be had, both with a depth buffer), and the renderer's entry
// points on the context it got.
#pragma once

#include <QOpenGLContext>
#include <QString>
#include <QSurfaceFormat>
#include <optional>

#include "viewer/gl/gl_api.h"

namespace virelap {

// The 3.3 core request as the default format of every context and window.
// Call before the application object exists, as Qt wants default formats set.
void RequestSurfaceFormat();

// The format for the view's contexts: the default format when a context of it
// can be made, else the 2.1 fallback. Needs the application object; the
// platform is asked once, on the first call.
QSurfaceFormat ViewSurfaceFormat();

// The GLSL the renderer compiles on this context: 3.30 core from OpenGL 3.3
// on, 1.20 on OpenGL 2.1 to 3.2 without the core profile; nothing on OpenGL
// ES, on 2.0 and older, and on core profiles older than 3.3.
std::optional<gl::GlslDialect> DialectOf(const QOpenGLContext& context);

// What the context is, for messages: "OpenGL core 4.5", "OpenGL ES 3.2", ...
QString Describe(const QOpenGLContext& context);

// The renderer's entry points on the current context, or nothing and why
// when the renderer cannot draw on it.
std::optional<gl::GlApi> GlApiOf(QOpenGLContext& context, QString& failure);

}  // namespace virelap
