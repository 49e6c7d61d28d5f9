// The lines along the lap, record by record: where each lies across the track
// and how high, against the distance travelled. The profiles window plots it
// and virelap-dump --profile writes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "geometry/version_changes.h"
#include "model/units.h"
#include "session/state.h"

namespace virelap {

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

// A stretch of consecutive records: rows Begin to End - 1 of the table.
struct ProfileRun {
    size_t Begin = 0;
    size_t End = 0;
};

struct ProfileTable {
    int32_t StepLength = 0;  // track units
    double StepMetres = 0.0;
    // The records the build placed, in order, each by its own number: a step
    // before the first segment or in a gap between two places none, and is
    // not listed. Row i holds record Record[i].
    std::vector<int32_t> Record;
    // Record k lies k step lengths along the lap.
    std::vector<double> Distance;
    std::array<ProfileLine, kFollowLineCount> Lines;
    std::vector<ProfileTrace> Traces;  // in trace order, min side first
    // The surfaces and the lap paths, metres.
    double ExtentMin = 0.0;
    double ExtentMax = 0.0;

    // The rows: records listed.
    int32_t Records() const { return static_cast<int32_t>(Record.size()); }
    // The listed record nearest to a distance along the lap; -1 without records.
    int32_t NearestRecord(double metres) const;
    // How far along the lap record k lies, listed or not, metres.
    double DistanceOf(int32_t record) const;
    // The rows in stretches of consecutive records, in order: a curve drawn
    // through one stretch at a time leaves each gap a gap.
    std::vector<ProfileRun> Runs() const;
};

// The records of the latest build's walk: record k for k from 0 to one less
// than this. A record before the first segment or in a gap between two has
// no points (PlacedRecord).
int32_t BuiltRecords(const State& state);
// Whether the latest build placed the points of record k.
bool PlacedRecord(const State& state, int32_t k);

// From the track the latest build made: only the points it placed.
ProfileTable MakeProfileTable(const State& state);
// The same table's steps and records alone, without the lines, the traces
// and the extent: for finding a record along the lap.
ProfileTable PlacedRecordsOf(const State& state);
// Where the profiles mark Follow's point while it rides line `line` (an
// index of the Lap Lines List); nothing while Follow is off or has no point.
std::optional<double> FollowDistanceOf(const State& state, const ProfileTable& table, int32_t line);
// A click in the profiles: the view's target to the centre line at the
// listed record nearest to the distance, the camera keeping its offset;
// false, and nothing moved, without records.
bool MoveTargetAlong(State& state, const ProfileTable& table, double metres);
// The previous version's curve of one line where it moved: from the record
// before the first moved one to the one after the last (elsewhere the line
// lies under the current curve), the records its build placed, each at its
// distance. Empty for a line that did not move.
struct PreviousCurve {
    std::vector<double> Distance;  // metres
    std::vector<float> DLat;
    std::vector<float> Height;
};
using PreviousCurves = std::array<PreviousCurve, kFollowLineCount>;
// Per line of the Lap Lines List, from the previous version (state.previous),
// its track and the nodes of its lines; nothing while there is no previous
// version or nothing compared with it.
std::optional<PreviousCurves> PreviousCurvesOf(const State& state);

}  // namespace virelap
