/*
 * Draws a whole frame of the scene with the line programs. Create makes a renderer only once the
 * entry points are present and the shaders build. Draw then resets the context's state, loads the
 * frame's matrices and sizes into the programs, and hands a local Painter to PaintLines, which
 * calls back into it for the lines and the axes figure. Join marks and the overlay follow. The
 * context must be current throughout, from Create to the destructor.
 */
#include "viewer/gl/scene_renderer.h"

#include <algorithm>
#include <vector>

#include "viewer/gl/axes_figure.h"
#include "viewer/gl/frame_order.h"
#include "viewer/gl/line_drawing.h"
#include "viewer/gl/matrix.h"

namespace virelap::gl {

namespace {
// Desktop OpenGL's, which the ES headers do not name.
constexpr GLenum kLineSmooth = 0x0B20;
constexpr GLenum kLineStipple = 0x0B24;
constexpr GLenum kMultisample = 0x809D;
}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(const GlApi& gl, std::string& failure) {
    // Checked before the shaders, because building them already calls through gl.
    if (const std::string missing = MissingEntryPoints(gl); !missing.empty()) {
        failure = gl.Description + " obtained, but it lacks " + missing;
        return nullptr;
    }
    std::string log;
    auto shaders = LineShaders::Create(gl, log);
    if (shaders == nullptr) {
        failure = gl.Description + " obtained, but its shaders do not build: " + log;
        return nullptr;
    }
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(gl, std::move(shaders)));
}

// The line and join mark painters are given *shaders_, so the class must declare shaders_ ahead of
// them: members are initialised in the order of declaration.
SceneRenderer::SceneRenderer(const GlApi& gl, std::unique_ptr<LineShaders> shaders)
    : gl_(gl),
      shaders_(std::move(shaders)),
      lines_(gl, *shaders_),
      joinMarks_(gl, *shaders_),
      overlay_(gl) {
    if (NeedsVertexArray(gl_.Dialect)) gl_.glGenVertexArrays(1, &vertexArray_);
    std::vector<DottedVertex> figure;
    // Uploaded once and not touched again: the size for a frame comes from the matrix, which Draw
    // scales by camera.DepthOfView.
    AppendAxesFigure(figure, 0.0f, 0.0f, 0.0f, 1.0f);
    gl_.glGenBuffers(1, &axesBuffer_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, axesBuffer_);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(figure.size() * sizeof(DottedVertex)),
                     figure.data(), GL_STATIC_DRAW);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    axesVertexCount_ = static_cast<GLsizei>(figure.size());
}

SceneRenderer::~SceneRenderer() {
    // The members are destroyed after this body, and LineShaders deletes its programs then, so the
    // context must stay current until the whole destructor is done.
    gl_.glDeleteBuffers(1, &axesBuffer_);
    if (vertexArray_ != 0) gl_.glDeleteVertexArrays(1, &vertexArray_);
}

void SceneRenderer::SetLineWidth(int pixels) {
    // Zero and negative widths become 1, the width at which Draw leaves the wide program's
    // uniforms alone.
    lineWidth_ = std::clamp(pixels, 1, kWidestLine);
}

void SceneRenderer::SetFrameState(int framebufferWidth, int framebufferHeight) {
    gl_.glViewport(0, 0, framebufferWidth, framebufferHeight);
    // glClear obeys the colour mask, the depth mask and the scissor box, so these are reset before
    // it. The Painter's DepthWrites may have left the depth mask off in the frame before.
    gl_.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_.glDepthMask(GL_TRUE);
    gl_.glDisable(GL_SCISSOR_TEST);
    gl_.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl_.glClearDepthf(1.0f);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    gl_.glEnable(GL_DEPTH_TEST);
    // Lines drawn later win where two lie on each other (the axis lines over
    // the group's axes).
    gl_.glDepthFunc(GL_LEQUAL);
    gl_.glDisable(GL_BLEND);
    gl_.glDisable(GL_CULL_FACE);
    gl_.glDisable(GL_STENCIL_TEST);
    // OpenGL ES has neither line smoothing nor line stipple, and always
    // samples a multisampled framebuffer; a shell's own painter may have
    // turned multisampling off.
    if (!IsEs(gl_.Dialect)) {
        gl_.glDisable(kLineSmooth);
        gl_.glEnable(kMultisample);
    }
    // Still applied to shaded lines where the fixed pipeline exists.
    if (gl_.FixedPipeline) gl_.glDisable(kLineStipple);
    // Wider lines are spread into triangles by the wide program's vertex shader, not by
    // glLineWidth.
    gl_.glLineWidth(1.0f);
}

void SceneRenderer::Draw(const Scene& scene, ViewportSize view, int framebufferWidth,
                         int framebufferHeight, ViewOrientation& orientation) {
    const Camera& camera = scene.camera;
    SetFrameState(framebufferWidth, framebufferHeight);
    if (vertexArray_ != 0) gl_.glBindVertexArray(vertexArray_);

    const Mat4 projection = ProjectionMatrix(camera, view);
    const ViewBasis& basis = orientation.Update(camera);
    const Mat4 modelView = ViewMatrix(camera, basis);
    const Mat4 mvp = Multiply(projection, modelView);
    const SolidProgram& solid = shaders_->Solid();
    // glUniform calls write to the program in use and the values stay with it, so each program is
    // made current before its uniforms are loaded.
    gl_.glUseProgram(solid.Id);
    gl_.glUniformMatrix4fv(solid.Mvp, 1, GL_FALSE, mvp.data());
    const DottedProgram& dotted = shaders_->Dotted();
    // Only the viewport is set here: DrawDottedSegments takes its matrix with each call, as the
    // axes figure's differs from mvp.
    gl_.glUseProgram(dotted.Id);
    gl_.glUniform2f(dotted.Viewport, static_cast<float>(framebufferWidth),
                    static_cast<float>(framebufferHeight));
    if (lineWidth_ > 1) {
        const WideProgram& wide = shaders_->Wide();
        gl_.glUseProgram(wide.Id);
        gl_.glUniformMatrix4fv(wide.Mvp, 1, GL_FALSE, mvp.data());
        gl_.glUniform2f(wide.Viewport, static_cast<float>(framebufferWidth),
                        static_cast<float>(framebufferHeight));
        // A width of 3 gives 1.5, the distance the shader moves each corner to either side of the
        // line.
        gl_.glUniform1f(wide.HalfWidth, static_cast<float>(lineWidth_) / 2.0f);
    }

    lines_.BeginFrame(lineWidth_, framebufferWidth, framebufferHeight);
    struct Painter {
        SceneRenderer& r;
        const Mat4& mvp;
        // Projection x model-view x scale: a DepthOfView of 2 doubles the figure's vertices before
        // the view is applied, and the view's translation is unchanged.
        const Mat4 axes;
        void AxesFigure() {
            DrawDottedSegments(r.gl_, r.shaders_->Dotted(), axes, r.axesBuffer_,
                               r.axesVertexCount_);
        }
        void DepthWrites(bool on) { r.gl_.glDepthMask(on ? GL_TRUE : GL_FALSE); }
        void Line(size_t slot, const virelap::Line& line) { r.lines_.Draw(slot, line, mvp); }
        void Spans(size_t slot, const virelap::Line& line, std::span<const NodeSpan> spans,
                   const Rgba& color) {
            r.lines_.DrawSpans(slot, line, spans, color);
        }
    } painter{*this, mvp, Multiply(projection, Scaled(modelView, camera.DepthOfView))};
    PaintLines(scene, painter);
    lines_.EndFrame();
    joinMarks_.Draw(scene);
    overlay_.Draw(solid, mvp, scene, basis, view, framebufferWidth, framebufferHeight);

    // Neither a program nor the vertex array stays bound for whatever draws next in this context.
    gl_.glUseProgram(0);
    if (vertexArray_ != 0) gl_.glBindVertexArray(0);
}

}  // namespace virelap::gl
