// The lap line check: where a lap line leaves its road or kinks, judged over
// the records the build placed, with each line's figures and why each
// boundary trace was added. virelap-dump --check-lines prints it; the window
// and the page mark and list its findings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/lateral_extent.h"
#include "model/lap_files.h"
#include "model/line_points.h"
#include "model/track.h"

namespace virelap {

inline constexpr double kDefaultKinkDegrees = 10.0;

struct LapLineCheckOptions {
    // A kink: the line's direction changes by more than this from one step to the next.
    double KinkDegrees = kDefaultKinkDegrees;
    // The lap files judged, in the order of LapFileNames; the others have no findings.
    std::array<bool, kLapFileCount> Lines{true, true, true, true, true, true};
};

enum class RoadSide : uint8_t { Min, Max };

struct LineFinding {
    enum class Kind : uint8_t {
        OffRoad,     // records beyond the segment's surfaces
        Kink,        // records where the direction changes by more than the limit
        NotANumber,  // records whose DLat is not a finite number
    };
    Kind What = Kind::OffRoad;
    int32_t File = 0;  // the lap file, in the order of LapFileNames
    // The run of records, in the line's order: Last comes before First where
    // the run goes on across the start of the lap.
    int32_t FirstRecord = 0;
    int32_t LastRecord = 0;
    int32_t FirstSegment = 0;
    int32_t LastSegment = 0;
    RoadSide Side = RoadSide::Min;  // of a run off the road
    // Off the road: the most metres beyond the road; a kink: the largest
    // change of direction in degrees; at record LargestAt.
    double Largest = 0.0;
    int32_t LargestAt = 0;

    friend bool operator==(const LineFinding&, const LineFinding&) = default;
};

struct LapLineFigures {
    bool Judged = false;        // the options asked for this line
    double LengthMetres = 0.0;  // along its placed points, closed on the first
    // The largest sideways step from one record to the next, in metres, from
    // record LargestStepAt.
    double LargestStepMetres = 0.0;
    int32_t LargestStepAt = 0;
    int32_t RecordsOffRoad = 0;
};

// Why a boundary trace was added: what reached farthest beyond the file's
// outermost trace on its side, and by how many metres.
struct BoundaryTraceReason {
    RoadSide Side = RoadSide::Min;
    ExtentSource Source;
    double BeyondMetres = 0.0;
};

struct LapLineCheck {
    double KinkDegrees = kDefaultKinkDegrees;
    std::vector<LineFinding> Findings;  // lap file by lap file, each in record order
    std::array<LapLineFigures, kLapFileCount> Figures{};
    int32_t RecordsPlaced = 0;
    // Segments with no surfaces: their records are not judged off the road.
    int32_t SegmentsWithoutSurfaces = 0;
    // Of each boundary trace the build added: the min side's, then the max side's.
    std::vector<BoundaryTraceReason> BoundaryReasons;
};

// Why each boundary trace `added` to the track was added: the min side's,
// then the max side's.
std::vector<BoundaryTraceReason> BoundaryTraceReasons(const Track& track,
                                                      const BoundaryTraces& added);

// On a track the build has run on: its tables with the boundary traces
// `added`, its lap files and the points it placed.
LapLineCheck CheckLapLines(const Track& track, const PointTables& points,
                           const BoundaryTraces& added, const LapLineCheckOptions& options = {});

}  // namespace virelap
