// The lines along the lap, record by record: where each lies across the track
// and how high, against the distance travelled. The profiles window plots it
// and virelap-dump --profile writes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/units.h"
#include "session/state.h"

namespace virelap {

// A scene unit is a metre.
inline constexpr double kTrackUnitsPerMetre = TrackUnitsPerSceneUnit;

// The centre line, then the lap lines in the order of the lap files.
inline constexpr std::array<std::string_view, kFollowLineCount> kProfileLineNames = {
    "CenterLine", "MinRace", "Pass1", "Race", "Pass2", "MaxRace", "Pit"};

struct ProfileLine {
    // Per record, metres: the lateral position (the lap file's DLat; 0 on the
    // centre line) and the height of the point the build placed.
    std::vector<float> DLat;
    std::vector<float> Height;
};

struct ProfileTrace {
    double DLat = 0.0;      // metres
    bool Boundary = false;  // added by the build beyond the file's traces
};

struct ProfileTable {
    double StepMetres = 0.0;
    // Record k lies k step lengths along the lap.
    std::vector<double> Distance;
    std::array<ProfileLine, kFollowLineCount> Lines;
    std::vector<ProfileTrace> Traces;  // in trace order, min side first
    // The surfaces and the lap paths, metres.
    double ExtentMin = 0.0;
    double ExtentMax = 0.0;

    int32_t Records() const { return static_cast<int32_t>(Distance.size()); }
    // The record nearest to a distance along the lap; -1 without records.
    int32_t NearestRecord(double metres) const;
};

// From the track the latest build made: only the points it placed.
ProfileTable MakeProfileTable(const State& state);
// The lines along the lap of the previous version (state.previous), from its
// track and the nodes of its lines; its traces and extent are left out.
// Nothing while there is no previous version.
std::optional<ProfileTable> MakePreviousProfileTable(const State& state);

}  // namespace virelap
