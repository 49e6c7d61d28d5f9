// The track lines that the view draws, each with its place in the scene, so
// that fitting, picking and a readout all agree on what is on screen.
#pragma once

#include <vector>

#include "viewer/scene.h"

namespace virelap {

enum class TrackLineKind { Center, Lap, Trace };

// Which track line: the centre line, lap line Index (0 MinRace to 5 Pit) or
// trace line Index (0 to 17, 0 on the min side).
struct TrackLineId {
    TrackLineKind Kind = TrackLineKind::Center;
    int Index = 0;
    friend bool operator==(const TrackLineId&, const TrackLineId&) = default;
};

struct DrawnLine {
    TrackLineId Id;
    const Line* Nodes = nullptr;
};

// A line is drawn when it is visible and has two nodes or more.
bool IsDrawn(const Line& line);

// CenterLine, LapLines[0..5] and TraceLines[0..17], those that are drawn
// and whose group the Show choices show.
std::vector<DrawnLine> DrawnTrackLines(const Scene& scene);

// The scene's line for an id (nothing while the pools do not exist).
const Line* TrackLine(const Scene& scene, TrackLineId id);

}  // namespace virelap
