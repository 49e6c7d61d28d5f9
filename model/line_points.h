// Computed points: one row per trace node, one point per step on the centre
// line and on each lap line. The line build writes them from the track on
// screen; they are not part of a track an open reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/color.h"
#include "model/lap_lines_list.h"
#include "model/trace_rows.h"
#include "model/zeroed_table.h"

namespace virelap {

constexpr int kMaxLinePoints = 10000;
// The longest walk the line build takes, in steps and in rows of each trace.
inline constexpr int32_t kMaxWalkSteps = 10000;
inline constexpr int32_t kMaxWalkRows = 10000;

struct TLinePoint {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float Heading = 0.0f;  // radians
    int32_t Dist = 0;      // track units
    float DLat = 0.0f;     // trace points: track units; lap points: scene units
    Rgba Color{};
};

using PointLine = std::array<TLinePoint, kMaxLinePoints>;

struct PointTables {
    // Line 0 is CenterPoints, line k (1..6) is LapPoints[k - 1]: follow mode
    // addresses all seven by one number.
    ZeroedTable<PointLine, kFollowLineCount> LinePoints;
    ZeroedTable<PointLine, 18> TracePoints;
    // How far the tables have been written since start-up, so that a build
    // clears only what an earlier one can have left there.
    int32_t LinePointsUsed = 0;  // points of the centre line and of each lap line
    int32_t TraceRowsUsed = 0;   // rows of each trace
    int32_t TracesUsed = 0;      // traces
    // The source of row r of every trace table.
    std::array<TraceRowSource, kMaxLinePoints> TraceRows{};
    // The step whose points node n of the centre line and of each lap line
    // shows: n itself unless steps before the first segment, or in a gap
    // between two, placed nothing. The last build wrote the first StepsPlaced.
    std::array<int16_t, kMaxLinePoints> NodeSteps{};
    int32_t StepsPlaced = 0;

    PointLine& CenterPoints() { return LinePoints[0]; }
    const PointLine& CenterPoints() const { return LinePoints[0]; }
    PointLine& LapPoints(int k) { return LinePoints[static_cast<size_t>(k) + 1]; }
    const PointLine& LapPoints(int k) const { return LinePoints[static_cast<size_t>(k) + 1]; }
};

}  // namespace virelap
