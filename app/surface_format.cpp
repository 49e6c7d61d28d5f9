/*
 * Settles which OpenGL context the view gets and loads the renderer's functions from it.
 * RequestSurfaceFormat sets the default that ViewSurfaceFormat later tries out with a throwaway
 * context, falling back to 2.1. Once a real context exists, GlApiOf asks DialectOf whether the
 * renderer can use it, then resolves the entry points; a refusal is explained with the words of
 * Describe.
 */
#include "app/surface_format.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace virelap {

namespace {

// Starts from the default format, so settings made there that are not overwritten here carry over.
QSurfaceFormat WithVersion(int major, int minor, QSurfaceFormat::OpenGLContextProfile profile) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(major, minor);
    format.setProfile(profile);
    format.setDepthBufferSize(24);
    return format;
}

// Whether a context of this format can be made and made current, at the
// version asked or later.
bool CanMake(const QSurfaceFormat& format) {
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create()) return false;
    QOffscreenSurface surface;
    // The surface takes the format the context really got, as makeCurrent needs the two to be
    // compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface)) return false;
    // create can succeed with an older version than asked, so a 2.1 context for a 3.3 request is
    // turned down here. The pairs compare the major number first.
    const bool enough = context.format().version() >= format.version();
    context.doneCurrent();
    return enough;
}

// OpenGL before 4.1 clears depth in double precision only.
void (*clearDepth)(GLdouble) = nullptr;
// Has the signature of glClearDepthf and widens the float on the call. A plain function pointer
// carries no state, so the resolved address sits in clearDepth, shared by all contexts.
void ClearDepthThroughDouble(GLfloat depth) {
    clearDepth(depth);
}

}  // namespace

void RequestSurfaceFormat() {
    QSurfaceFormat::setDefaultFormat(WithVersion(3, 3, QSurfaceFormat::CoreProfile));
}

QSurfaceFormat ViewSurfaceFormat() {
    static const QSurfaceFormat chosen = [] {
        QSurfaceFormat requested = QSurfaceFormat::defaultFormat();
        requested.setRenderableType(QSurfaceFormat::OpenGL);
        requested.setDepthBufferSize(24);
        if (CanMake(requested)) return requested;
        const QSurfaceFormat fallback = WithVersion(2, 1, QSurfaceFormat::NoProfile);
        if (!CanMake(fallback)) {
            qWarning(
                "Neither an OpenGL %d.%d nor an OpenGL 2.1 context can be made; the view "
                "stays black.",
                requested.majorVersion(), requested.minorVersion());
        }
        // Returned even when the trial failed, so that callers get a format in any case.
        return fallback;
    }();
    return chosen;
}

std::optional<gl::GlslDialect> DialectOf(const QOpenGLContext& context) {
    const QSurfaceFormat format = context.format();
    if (context.isOpenGLES()) return std::nullopt;
    if (format.version() >= qMakePair(3, 3)) return gl::GlslDialect::Glsl330Core;
    // Only versions below 3.3 come this far: a 3.2 core context is refused, while a 3.2
    // compatibility one goes on to GLSL 1.20.
    if (format.version() < qMakePair(2, 1) || format.profile() == QSurfaceFormat::CoreProfile) {
        return std::nullopt;
    }
    return gl::GlslDialect::Glsl120;
}

QString Describe(const QOpenGLContext& context) {
    const QSurfaceFormat format = context.format();
    const char* kind = context.isOpenGLES()                              ? "OpenGL ES"
                       : format.profile() == QSurfaceFormat::CoreProfile ? "OpenGL core"
                       : format.profile() == QSurfaceFormat::CompatibilityProfile
                           ? "OpenGL compatibility"
                           : "OpenGL";
    return QString("%1 %2.%3").arg(kind).arg(format.majorVersion()).arg(format.minorVersion());
}

std::optional<gl::GlApi> GlApiOf(QOpenGLContext& context, QString& failure) {
    const std::optional<gl::GlslDialect> dialect = DialectOf(context);
    if (!dialect) {
        failure = Describe(context) + " obtained; the view needs OpenGL 3.3 core or OpenGL 2.1";
        return std::nullopt;
    }
    gl::GlApi api;
    api.Description = Describe(context).toStdString();
    api.Dialect = *dialect;
    api.FixedPipeline = context.format().profile() != QSurfaceFormat::CoreProfile;
#define VIRELAP_GL_RESOLVE(result, name, parameters) \
    api.name = reinterpret_cast<decltype(api.name)>(context.getProcAddress(#name));
    // Expands the resolver once for each entry point in the list; a name the context lacks leaves
    // a null pointer.
    VIRELAP_GL_ENTRY_POINTS(VIRELAP_GL_RESOLVE)
#undef VIRELAP_GL_RESOLVE
    if (context.format().version() < qMakePair(4, 1)) {
        // Runs after the list, because it replaces whatever that put in glClearDepthf.
        clearDepth = reinterpret_cast<void (*)(GLdouble)>(context.getProcAddress("glClearDepth"));
        api.glClearDepthf = clearDepth != nullptr ? &ClearDepthThroughDouble : nullptr;
    }
    return api;
}

}  // namespace virelap
