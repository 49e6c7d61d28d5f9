// frame_largest: one frame of the view with a largest track loaded, drawn by
// the viewer's renderer as the open leaves the camera; frame_floor: the same
// vertices drawn the least way OpenGL offers, one vertex buffer and one draw
// call per line with the same state and the renderer's line program;
// frame_largest_smooth: frame_largest with View > Smooth Lines, drawn
// multisampled and resolved into the framebuffer; frame_largest_wide:
// frame_largest with View > Line Width at 3 pixels, the lines drawn as strips
// of triangles. All into an 800 x 600 framebuffer, finished (glFinish) before
// the clock stops.
#include <benchmark/benchmark.h>

#include <QOpenGLVertexArrayObject>
#include <vector>

#include "app/multisample_frame.h"
#include "app/surface_format.h"
#include "bench/gl_frame_target.h"
#include "bench/largest_tracks.h"
#include "session/open_command.h"
#include "viewer/gl/matrix.h"
#include "viewer/gl/scene_renderer.h"
#include "viewer/projection.h"

namespace virelap::bench {

namespace {

// The viewport fills the offscreen framebuffer exactly, so every pixel of it belongs to the frame.
constexpr ViewportSize kView{GlFrameTarget::kWidth, GlFrameTarget::kHeight};

// Null when the open does not complete. The state owns the scene, and the line pointers that
// DrawnLines returns point into it, so it must outlive them.
std::unique_ptr<State> OpenedTrack(const LargestTrack& track) {
    auto state = MakeState();
    if (!OpenTrack(*state, track.TrackPath).Completed()) return nullptr;
    return state;
}

// The lines a frame draws: the track group's, then the three axis lines.
std::vector<const Line*> DrawnLines(const Scene& scene) {
    std::vector<const Line*> lines;
    for (const auto& line : scene.trackGroup.Lines) lines.push_back(line.get());
    for (const Line* axis : {&scene.PositiveX, &scene.PositiveY, &scene.PositiveZ}) {
        lines.push_back(axis);
    }
    // A strip needs two nodes to draw anything. Dropping the hidden and the too short lines here
    // keeps them out of the vertex count and out of the floor's draw calls.
    std::erase_if(lines,
                  [](const Line* line) { return !line->Visible || line->Nodes().size() < 2; });
    return lines;
}

double VertexCount(const std::vector<const Line*>& lines) {
    double count = 0;
    for (const Line* line : lines) count += static_cast<double>(line->Nodes().size());
    return count;
}

// The defaults are the plain frame: no multisampling, lines one pixel wide.
struct FrameOptions {
    bool smooth = false;
    int lineWidth = 1;
};

// Sets everything up before the loop, so that only whole frames are timed. Each step that can fail
// ends the benchmark with SkipWithError, and the others go on.
void FrameLargest(benchmark::State& bench, const LargestTrack& track, FrameOptions options) {
    const bool smooth = options.smooth;
    // Declared first and so destroyed last: the renderer and the multisampled frame hold OpenGL
    // objects that need this context.
    auto target = GlFrameTarget::Create();
    auto state = OpenedTrack(track);
    if (target == nullptr || state == nullptr) {
        bench.SkipWithError("no OpenGL context, or the track does not open");
        return;
    }
    QString failure;
    const std::optional<gl::GlApi> api = GlApiOf(target->context(), failure);
    // Holds the reason of whichever step failed: GlApiOf's when there is no api, otherwise the one
    // that Create puts there.
    std::string why = failure.toStdString();
    auto renderer = api ? gl::SceneRenderer::Create(*api, why) : nullptr;
    if (renderer == nullptr) {
        bench.SkipWithError(why.c_str());
        return;
    }
    renderer->SetLineWidth(options.lineWidth);
    ViewOrientation orientation;
    MultisampleFrame multisample;
    // A first Begin before the clock starts shows whether multisampling works at all; the calls
    // inside the frame do not check again.
    if (smooth && !multisample.Begin({kView.Width, kView.Height})) {
        bench.SkipWithError("no multisampled framebuffer");
        return;
    }
    // Begin has to come before the draw, and End after it brings the picture into the target's
    // framebuffer. glFinish waits until the GPU is done; without it the time would cover little
    // more than queueing the commands.
    auto frame = [&] {
        if (smooth) multisample.Begin({kView.Width, kView.Height});
        renderer->Draw(state->scene, kView, kView.Width, kView.Height, orientation);
        if (smooth) multisample.End(target->framebuffer());
        target->gl().glFinish();
    };
    frame();  // the lines go to the GPU once, as in the view
    for (auto _ : bench) frame();
    bench.counters["vertices"] = VertexCount(DrawnLines(state->scene));
    // While their context is current.
    renderer.reset();
    multisample.Release();
}

// The lower bound to hold FrameLargest against: same scene, same size and same line program, but
// with all vertices in one buffer and nothing done per line except a colour and a draw call.
void FrameFloor(benchmark::State& bench, const LargestTrack& track) {
    auto target = GlFrameTarget::Create();
    auto state = OpenedTrack(track);
    if (target == nullptr || state == nullptr) {
        bench.SkipWithError("no OpenGL context, or the track does not open");
        return;
    }
    QOpenGLFunctions& gl = target->gl();
    QString failure;
    const std::optional<gl::GlApi> api = GlApiOf(target->context(), failure);
    const std::optional<gl::GlslDialect> dialect = DialectOf(target->context());
    std::string why = failure.toStdString();
    auto shaders = api ? gl::LineShaders::Create(*api, why) : nullptr;
    if (shaders == nullptr) {
        bench.SkipWithError(("no line program: " + why).c_str());
        return;
    }
    QOpenGLVertexArrayObject vertexArray;
    // The core profile draws nothing without a bound vertex array. In the other dialect none is
    // created, and isCreated keeps the bind and the destroy away.
    if (*dialect == gl::GlslDialect::Glsl330Core) vertexArray.create();
    if (vertexArray.isCreated()) vertexArray.bind();

    const std::vector<const Line*> lines = DrawnLines(state->scene);
    std::vector<float> vertices;
    std::vector<GLint> firsts;
    for (const Line* line : lines) {
        // glDrawArrays counts in vertices, not floats. After a first line of 5 nodes the vector
        // holds 15 floats, so the second line starts at 15 / 3 = 5.
        firsts.push_back(static_cast<GLint>(vertices.size() / 3));
        for (const TLineNode& node : line->Nodes())
            vertices.insert(vertices.end(), {node.X, node.Y, node.Z});
    }
    GLuint buffer = 0;
    gl.glGenBuffers(1, &buffer);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                    vertices.data(), GL_STATIC_DRAW);

    // The camera stands still, so one matrix serves every iteration and its cost stays out of the
    // time.
    const Camera& camera = state->scene.camera;
    ViewOrientation orientation;
    const Mat4 mvp = gl::Multiply(ProjectionMatrix(camera, kView),
                                  ViewMatrix(camera, orientation.Update(camera)));
    const gl::SolidProgram& program = shaders->Solid();
    // The whole state is set again in each iteration, as part of the cost of a frame.
    for (auto _ : bench) {
        gl.glViewport(0, 0, kView.Width, kView.Height);
        gl.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.glEnable(GL_DEPTH_TEST);
        // With LEQUAL a line at the same depth as an earlier one is still drawn over it.
        gl.glDepthFunc(GL_LEQUAL);
        gl.glUseProgram(program.Id);
        gl.glUniformMatrix4fv(program.Mvp, 1, GL_FALSE, mvp.data());
        gl.glEnableVertexAttribArray(gl::kSolidPosition);
        // The null pointer is offset 0 in the buffer bound to GL_ARRAY_BUFFER, which must
        // therefore still be bound here. Stride 0 means that the three floats of each vertex
        // follow each other without gaps.
        gl.glVertexAttribPointer(gl::kSolidPosition, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        for (size_t i = 0; i < lines.size(); ++i) {
            const Rgba& c = lines[i]->LineColor;
            gl.glUniform4f(program.Color, c.R, c.G, c.B, c.A);
            gl.glDrawArrays(GL_LINE_STRIP, firsts[i],
                            static_cast<GLsizei>(lines[i]->Nodes().size()));
        }
        gl.glDisableVertexAttribArray(gl::kSolidPosition);
        gl.glFinish();
    }
    // The program is taken out of use first, because OpenGL puts off deleting one that is current.
    gl.glUseProgram(0);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl.glDeleteBuffers(1, &buffer);
    if (vertexArray.isCreated()) vertexArray.destroy();
    shaders.reset();  // while its context is current
    bench.counters["vertices"] = VertexCount(lines);
}

// The initializer runs before main, so the benchmarks are registered by the time RunBenchmarks
// looks for them; the bool exists only to make that happen. Real time is used because waiting for
// the GPU need not show up as processor time.
[[maybe_unused]] const bool registered = [] {
    for (const LargestTrack& track : LargestTracks()) {
        // Each variant changes one option against the plain frame, so a difference in time can be
        // put down to that option.
        const std::pair<const char*, FrameOptions> kinds[] = {
            {"frame_largest/", {}},
            {"frame_largest_smooth/", {true, 1}},
            {"frame_largest_wide/", {false, gl::SceneRenderer::kWidestLine}},
        };
        for (const auto& [name, options] : kinds) {
            benchmark::RegisterBenchmark((name + track.Size).c_str(), FrameLargest, track, options)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        benchmark::RegisterBenchmark(("frame_floor/" + track.Size).c_str(), FrameFloor, track)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace

}  // namespace virelap::bench
