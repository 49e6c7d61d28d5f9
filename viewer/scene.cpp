/*
 * Builds and releases the scene's lines and tells the shared Changes when what the view shows is
 * altered. The constructor makes the centre line in slot 0, the axes and the previous lines; the
 * other track slots stay null until CreateLinePools fills them, and are null again after
 * ReleaseLinePools. A lookup by a valid id can therefore still give null.
 */
#include "viewer/scene.h"

#include "viewer/palette.h"

namespace virelap {

void SceneObject::NotifyChange() {
    // Counted even when there is no SceneChanges to tell, so PositionRevision still shows the
    // move.
    ++revision_;
    if (changes_ != nullptr) changes_->Changed();
}

namespace {
void MakeAxisLine(Line& line, float x, float y, float z, Rgba color) {
    line.AddNode(0.0f, 0.0f, 0.0f);
    line.AddNode(x, y, z);
    line.LineColor = color;
}
}  // namespace

Scene::Scene() {
    trackGroup.Lines[0] = std::make_unique<Line>(&Changes);
    CenterLine()->Marks = NodeMarks::None;
    MakeAxisLine(PositiveX, 500.0f, 0.0f, 0.0f, AxisXColor);
    MakeAxisLine(PositiveY, 0.0f, 500.0f, 0.0f, AxisYColor);
    MakeAxisLine(PositiveZ, 0.0f, 0.0f, 500.0f, AxisZColor);
    for (std::unique_ptr<Line>& line : previous.Lines) {
        line = std::make_unique<Line>(&Changes);
        line->LineColor = line->NodeColor = PreviousColor;
        line->Marks = NodeMarks::None;
    }
}

Line* Scene::TrackLine(TrackLineId id) const {
    // Tested first, because the slot made from the id goes straight into the index.
    if (!IsValid(id)) return nullptr;
    return trackGroup.Lines[SlotOf(id)].get();
}

Line* Scene::PreviousLine(TrackLineId id) const {
    if (!IsValid(id)) return nullptr;
    return previous.Lines[SlotOf(id)].get();
}

std::array<Line*, kLapLineCount> Scene::LapLines() const {
    std::array<Line*, kLapLineCount> lines{};
    for (int k = 0; k < kLapLineCount; ++k) lines[static_cast<size_t>(k)] = LapLine(k);
    return lines;
}

std::array<Line*, kTraceLineCount> Scene::TraceLines() const {
    std::array<Line*, kTraceLineCount> lines{};
    for (int j = 0; j < kTraceLineCount; ++j) lines[static_cast<size_t>(j)] = TraceLine(j);
    return lines;
}

void Scene::SetShown(ShowGroup group, bool shown) {
    // Setting a group to the state it already has gives no notice; the mark setters below notify
    // on every call, even for an equal mark.
    if (Shown.Shows(group) == shown) return;
    Shown.Set(group, shown);
    Changes.Changed();
}

void Scene::SetPinMark(std::optional<TCoordinates> mark) {
    PinMark = mark;
    Changes.Changed();
}

void Scene::SetFrameMark(std::optional<TCoordinates> mark) {
    FrameMark = mark;
    Changes.Changed();
}

void Scene::SetMeasure(std::optional<MeasureMark> mark) {
    Measure = mark;
    Changes.Changed();
}

void CreateLinePools(Scene& scene) {
    // From slot 1: the centre line in slot 0 is emptied below, not replaced, so pointers to it
    // stay good.
    for (size_t slot = 1; slot < scene.trackGroup.Lines.size(); ++slot) {
        auto line = std::make_unique<Line>(&scene.Changes);
        line->Visible = true;
        line->ClearNodes();
        scene.trackGroup.Lines[slot] = std::move(line);
    }
    scene.CenterLine()->ClearNodes();
    scene.LapColors = LapPalette;
}

void ReleaseLinePools(Scene& scene) {
    // Pointers to these lines taken earlier from TrackLine, LapLines or TraceLines dangle once
    // their slot is reset.
    for (size_t slot = 1; slot < scene.trackGroup.Lines.size(); ++slot) {
        scene.trackGroup.Lines[slot].reset();
    }
    scene.Changes.Changed();
}

}  // namespace virelap
