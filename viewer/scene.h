// The scene the 3D view shows: the track group with its lines, the camera
// target, the three axis lines and the camera. Data only; drawing reads it.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/color.h"
#include "viewer/join_marks.h"
#include "viewer/line.h"
#include "viewer/scene_changes.h"
#include "viewer/show_groups.h"

namespace virelap {

constexpr int kLapLineCount = 6;
constexpr int kTraceLineCount = 18;

struct TCoordinates {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

class SceneObject {
  public:
    explicit SceneObject(SceneChangeSink* sink, TCoordinates position)
        : Position(position), sink_(sink) {}
    TCoordinates Position;
    // The notice that Position changed: the object's placement is recomputed
    // before the next frame.
    void NotifyChange();
    // Places the object: X, Y and Z one after the other, then the notice.
    void MoveTo(float x, float y, float z) {
        Position.X = x;
        Position.Y = y;
        Position.Z = z;
        NotifyChange();
    }
    uint64_t PositionRevision() const { return revision_; }

  private:
    SceneChangeSink* sink_;
    uint64_t revision_ = 0;
};

class Camera : public SceneObject {
  public:
    Camera(SceneChangeSink* sink, const SceneObject* target)
        : SceneObject(sink, {0.0f, 0.0f, 1000.0f}), TargetObject(target) {}
    const SceneObject* TargetObject;
    TCoordinates Up{0.0f, 0.0f, 1.0f};
    float FocalLength = 100.0f;
    float DepthOfView = 10000.0f;
};

// TRKMesh: a group node at the origin that shows its axes and owns the track
// lines in the order CenterLine, LapLines[0..5], TraceLines[0..17].
struct TrackGroup {
    bool ShowAxes = true;
    std::vector<std::unique_ptr<Line>> Children;
};

class Scene {
  public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneChangeSink Changes;
    TrackGroup TRKMesh;
    Line* CenterLine = nullptr;
    std::array<Line*, kLapLineCount> LapLines{};
    std::array<Line*, kTraceLineCount> TraceLines{};
    SceneObject GLDummyCube1{&Changes, {0.0f, 0.0f, 0.0f}};
    Line PositiveX{&Changes};
    Line PositiveY{&Changes};
    Line PositiveZ{&Changes};
    Camera GLCamera1{&Changes, &GLDummyCube1};
    std::array<Rgba, kLapLineCount> LapColors{};
    // Which TraceLines hold the boundary traces that the last build added.
    std::bitset<kTraceLineCount> BoundaryTraceLines;
    // The groups of lines the view draws.
    ShownGroups Shown;
    // The track check's bars at the joins of the track last opened.
    JoinMarks Joins{&Changes};
    // Where the view marks the node the readout is pinned to, over the lines;
    // no line of a Show group.
    std::optional<TCoordinates> PinMark;

    // "Render one frame at once": the view draws synchronously. Without a view
    // attached (tools, tests) only the count grows.
    void RenderNow();
    std::function<void()> RenderHook;
    int RenderCount() const { return renderCount_; }

  private:
    int renderCount_ = 0;
};

// The window's creation handler: six lap lines, then eighteen trace lines, as
// children of TRKMesh after CenterLine; then the lap colours.
void CreateLinePools(Scene& scene);
// File > Exit: the lap lines, then the trace lines, removed and destroyed.
void ReleaseLinePools(Scene& scene);

}  // namespace virelap
