// The scene the 3D view shows: the track group with its lines, the camera
// target, the three axis lines and the camera. Data only: drawing reads it,
// and a shell draws a frame when its revision has changed.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/color.h"
#include "viewer/join_marks.h"
#include "viewer/line.h"
#include "viewer/moved_nodes.h"
#include "viewer/scene_changes.h"
#include "viewer/show_groups.h"
#include "viewer/track_line_id.h"

namespace virelap {

struct TCoordinates {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

class SceneObject {
  public:
    explicit SceneObject(SceneChanges* changes, TCoordinates position)
        : Position(position), changes_(changes) {}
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
    SceneChanges* changes_;
    uint64_t revision_ = 0;
};

class Camera : public SceneObject {
  public:
    Camera(SceneChanges* changes, const SceneObject* target)
        : SceneObject(changes, {0.0f, 0.0f, 1000.0f}), TargetObject(target) {}
    const SceneObject* TargetObject;
    TCoordinates Up{0.0f, 0.0f, 1.0f};
    float FocalLength = 100.0f;
    float DepthOfView = 10000.0f;
};

// The measure between two nodes chosen by Ctrl+clicks: a thin line from From
// to To over the lines, or, while the second is still to be chosen, a cross
// on From.
struct MeasureMark {
    TCoordinates From;
    std::optional<TCoordinates> To;
};

// The track group: at the origin, it shows its axes and holds the track lines
// by slot (viewer/track_line_id.h). The centre line lives as long as the
// scene; the pools of lap and trace lines exist between CreateLinePools and
// ReleaseLinePools.
struct TrackGroup {
    PerTrackLine<std::unique_ptr<Line>> Lines;
};

// The lines of the version on screen before the last completed reload, by
// slot, drawn dim under the current ones while Show has "Previous version";
// all empty when there is none. They live as long as the scene.
struct PreviousLines {
    PerTrackLine<std::unique_ptr<Line>> Lines;
    // Which trace lines hold the boundary traces that version's build added.
    std::bitset<kTraceLineCount> BoundaryTraceLines;
    // The lines that lie where the current line lies: its nodes node for
    // node, or a trace none of whose segments moved. Drawn under it, they
    // would show nowhere, or only where the steps fall elsewhere on it.
    std::bitset<kTrackLineCount> Covered;
};

class Scene {
  public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneChanges Changes;
    TrackGroup trackGroup;
    SceneObject target{&Changes, {0.0f, 0.0f, 0.0f}};
    Line PositiveX{&Changes};
    Line PositiveY{&Changes};
    Line PositiveZ{&Changes};
    Camera camera{&Changes, &target};
    std::array<Rgba, kLapLineCount> LapColors{};
    // Which trace lines hold the boundary traces that the last build added.
    std::bitset<kTraceLineCount> BoundaryTraceLines;
    // Why each was added, by trace line, for the readout: "Pit.LP record
    // 1234, 3.20 m beyond the max-side trace"; empty for the others.
    std::array<std::string, kTraceLineCount> BoundaryTraceReasons{};
    // The groups of lines the view draws.
    ShownGroups Shown;
    // The track check's bars at the joins of the track last opened.
    JoinMarks Joins{&Changes};
    // The lap line check's findings: along each finding's records of its
    // line, and a tick up from its largest, as segments in the bars' form
    // (Open for all).
    JoinMarks LineFindings{&Changes};
    // Where the view marks the node the readout is pinned to, over the lines;
    // no line of a Show group.
    std::optional<TCoordinates> PinMark;
    // Where the view briefly rings the place Go To or a chosen row framed,
    // so the eye finds it; no line of a Show group.
    std::optional<TCoordinates> FrameMark;
    // The measure, over the lines; no line of a Show group either.
    std::optional<MeasureMark> Measure;
    PreviousLines previous;
    // What moved of the current lines since the previous version.
    MovedNodes Moved{&Changes};

    // A track line; nothing for an id out of range or a pool line released.
    Line* TrackLine(TrackLineId id) const;
    Line* CenterLine() const { return trackGroup.Lines[0].get(); }
    Line* LapLine(int k) const { return TrackLine({TrackLineKind::Lap, k}); }
    Line* TraceLine(int j) const { return TrackLine({TrackLineKind::Trace, j}); }
    // The pools, in pool order; null entries once released.
    std::array<Line*, kLapLineCount> LapLines() const;
    std::array<Line*, kTraceLineCount> TraceLines() const;
    // The previous version's line of the slot; nothing for an id out of range.
    Line* PreviousLine(TrackLineId id) const;
    // Show's choices changed; so did the view.
    void SetShown(ShowGroup group, bool shown);
    void SetPinMark(std::optional<TCoordinates> mark);
    void SetFrameMark(std::optional<TCoordinates> mark);
    void SetMeasure(std::optional<MeasureMark> mark);
};

// The window's creation handler: six lap lines, then eighteen trace lines,
// into the track group after CenterLine; then the lap colours.
void CreateLinePools(Scene& scene);
// File > Exit: the lap lines, then the trace lines, removed and destroyed.
void ReleaseLinePools(Scene& scene);

}  // namespace virelap
