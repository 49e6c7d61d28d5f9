// Everything that an open must leave alone when it ends early: the lines with
// their nodes and settings, the colours, camera and target, the follow range
// and ride, the progress bar, the points the ride reads, and the track itself
// with its tables, lap slots and point tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/targets/track_snapshot.h"
#include "session/state.h"

namespace virelap::fuzz {

struct LineSnapshot {
    std::vector<TLineNode> Nodes;
    Rgba LineColor;
    Rgba NodeColor;
    NodeMarks Marks{};
    bool Visible = false;
};

struct ViewSnapshot {
    std::vector<LineSnapshot> Lines;  // the track group's lines by slot
    std::array<Rgba, kLapLineCount> LapColors{};
    TCoordinates Target;
    TCoordinates Camera;
    TCoordinates CameraUp;
    float FocalLength = 0.0f;
    float DepthOfView = 0.0f;
    int32_t FollowIndex = 0;
    int32_t FollowLast = 0;
    bool Following = false;
    double MinDeltaTime = 0.0;
    BuildProgress progress;
    // Points 0 to FollowLast of the centre line and each lap line.
    std::array<std::vector<TLinePoint>, kFollowLineCount> RidePoints;
    TrackSnapshot TrackBytes;
};

ViewSnapshot TakeViewSnapshot(const State& state);
// The first thing that differs, bit for bit; nothing when the two are equal.
std::optional<std::string> FirstDifference(const ViewSnapshot& before, const ViewSnapshot& after);

}  // namespace virelap::fuzz
