// Keeps track of how far the point tables have been written, so that a build
// can clear exactly what an earlier one left instead of all ten megabytes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/line_points.h"

namespace virelap {

inline void NoteTraceRow(PointTables& points, int32_t row, int32_t traces) {
    points.TraceRowsUsed = std::max(points.TraceRowsUsed, row + 1);
    points.TracesUsed = std::max(points.TracesUsed, traces);
}

inline void NoteLinePoint(PointTables& points, int32_t index) {
    points.LinePointsUsed = std::max(points.LinePointsUsed, index + 1);
}

// How far the trace tables were written before a build.
struct TraceExtent {
    int32_t Rows = 0;
    int32_t Traces = 0;
};

// Before a build: zeroes the centre and lap points written so far (a build may
// leave out some of their rows), and starts counting afresh. The trace rows
// stay: a build rewrites most of them, and ClearStaleTraceRows zeroes the rest.
TraceExtent BeginPointTables(PointTables& points);

// After a build, which wrote rows 0 to TraceRowsUsed - 1 of traces 0 to
// TracesUsed - 1 and no other trace row: zeroes what `before` covered beyond
// that, so the tables hold this build's points and zero elsewhere.
void ClearStaleTraceRows(PointTables& points, const TraceExtent& before);

}  // namespace virelap
