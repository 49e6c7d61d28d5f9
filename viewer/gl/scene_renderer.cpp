#include "viewer/gl/scene_renderer.h"

#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>
#include <vector>

#include "viewer/gl/axes_figure.h"

namespace virelap::gl {

std::unique_ptr<SceneRenderer> SceneRenderer::Create() {
    auto* gl =
        QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_0>(QOpenGLContext::currentContext());
    if (gl == nullptr || !gl->initializeOpenGLFunctions()) return nullptr;
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(*gl));
}

SceneRenderer::SceneRenderer(QOpenGLFunctions_2_0& gl) : gl_(gl), lines_(gl) {
    std::vector<ColoredVertex> figure;
    AppendAxesFigure(figure, 0.0f, 0.0f, 0.0f, 1.0f);
    gl_.glGenBuffers(1, &axesBuffer_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, axesBuffer_);
    gl_.glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(figure.size() * sizeof(ColoredVertex)), figure.data(),
                     GL_STATIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    axesVertexCount_ = static_cast<GLsizei>(figure.size());
}

SceneRenderer::~SceneRenderer() {
    gl_.glDeleteBuffers(1, &axesBuffer_);
}

void SceneRenderer::DrawGroupAxes(float length) {
    gl_.glPushMatrix();
    gl_.glScalef(length, length, length);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, axesBuffer_);
    DrawDottedFigure(gl_, axesVertexCount_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl_.glPopMatrix();
}

void SceneRenderer::Draw(const Scene& scene, ViewportSize view, int framebufferWidth,
                         int framebufferHeight, ViewOrientation& orientation) {
    const Camera& camera = scene.GLCamera1;
    gl_.glViewport(0, 0, framebufferWidth, framebufferHeight);
    gl_.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl_.glClearDepth(1.0);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    gl_.glEnable(GL_DEPTH_TEST);
    // Lines drawn later win where two lie on each other (the axis lines over
    // the group's axes).
    gl_.glDepthFunc(GL_LEQUAL);
    gl_.glDisable(GL_LIGHTING);
    gl_.glDisable(GL_LINE_SMOOTH);
    gl_.glDisable(GL_BLEND);
    gl_.glDisable(GL_TEXTURE_2D);
    gl_.glLineWidth(1.0f);

    const Mat4 projection = ProjectionMatrix(camera, view);
    const Mat4 modelView = ViewMatrix(camera, orientation.Update(camera));
    gl_.glMatrixMode(GL_PROJECTION);
    gl_.glLoadMatrixf(projection.data());
    gl_.glMatrixMode(GL_MODELVIEW);
    gl_.glLoadMatrixf(modelView.data());

    lines_.BeginFrame();
    if (scene.TRKMesh.ShowAxes && scene.Shown.Shows(ShowGroup::Axes)) {
        DrawGroupAxes(camera.DepthOfView);
    }
    for (const auto& line : scene.TRKMesh.Children) {
        if (IsShown(scene, *line)) lines_.Draw(*line);
    }
    for (const Line* line : {&scene.PositiveX, &scene.PositiveY, &scene.PositiveZ}) {
        if (IsShown(scene, *line)) lines_.Draw(*line);
    }
    lines_.EndFrame();
}

}  // namespace virelap::gl
