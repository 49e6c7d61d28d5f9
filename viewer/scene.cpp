#include "viewer/scene.h"

#include "viewer/palette.h"

namespace virelap {

void SceneObject::NotifyChange() {
    ++revision_;
    if (sink_ != nullptr) sink_->Changed();
}

namespace {
void MakeAxisLine(Line& line, float x, float y, float z, Rgba color) {
    line.AddNode(0.0f, 0.0f, 0.0f);
    line.AddNode(x, y, z);
    line.LineColor = color;
}
}  // namespace

Scene::Scene() {
    TRKMesh.Children.push_back(std::make_unique<Line>(&Changes));
    CenterLine = TRKMesh.Children.back().get();
    CenterLine->NodesAspect = TLineNodesAspect::lnaInvisible;
    MakeAxisLine(PositiveX, 500.0f, 0.0f, 0.0f, {1.0f, 1.0f, 225.0f / 255.0f, 1.0f});
    MakeAxisLine(PositiveY, 0.0f, 500.0f, 0.0f, {0.0f, 1.0f, 1.0f, 1.0f});
    MakeAxisLine(PositiveZ, 0.0f, 0.0f, 500.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    Changes.FrameDrawn();  // the scene as built is what the first frame shows
}

void Scene::RenderNow() {
    ++renderCount_;
    if (RenderHook) RenderHook();
}

void CreateLinePools(Scene& scene) {
    auto add = [&scene]() {
        scene.TRKMesh.Children.push_back(std::make_unique<Line>(&scene.Changes));
        Line* line = scene.TRKMesh.Children.back().get();
        line->Visible = true;
        line->ClearNodes();
        line->VisibilityCulling = TVisibilityCulling::vcNone;
        return line;
    };
    for (Line*& line : scene.LapLines) line = add();
    for (Line*& line : scene.TraceLines) line = add();
    scene.CenterLine->ClearNodes();
    scene.LapColors = LapPalette;
}

void ReleaseLinePools(Scene& scene) {
    auto release = [&scene](Line*& line) {
        auto& children = scene.TRKMesh.Children;
        std::erase_if(children, [line](const std::unique_ptr<Line>& c) { return c.get() == line; });
        line = nullptr;
    };
    for (Line*& line : scene.LapLines) release(line);
    for (Line*& line : scene.TraceLines) release(line);
    scene.Changes.Changed();
}

}  // namespace virelap
