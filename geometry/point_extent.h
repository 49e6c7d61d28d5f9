// Keeps track of how far the point tables have been written, so that a build
// can clear exactly what an earlier one left instead of all ten megabytes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/state.h"

namespace virelap {

inline void NoteTraceRow(State& state, int32_t row, int32_t traces) {
    state.TraceRowsUsed = std::max(state.TraceRowsUsed, row + 1);
    state.TracesUsed = std::max(state.TracesUsed, traces);
}

inline void NoteLinePoint(State& state, int32_t index) {
    state.LinePointsUsed = std::max(state.LinePointsUsed, index + 1);
}

// How far the trace tables were written before a build.
struct TraceExtent {
    int32_t Rows = 0;
    int32_t Traces = 0;
};

// Before a build: zeroes the centre and lap points written so far (a build may
// leave out some of their rows), and starts counting afresh. The trace rows
// stay: a build rewrites most of them, and ClearStaleTraceRows zeroes the rest.
TraceExtent BeginPointTables(State& state);

// After a build, which wrote rows 0 to TraceRowsUsed - 1 of traces 0 to
// TracesUsed - 1 and no other trace row: zeroes what `before` covered beyond
// that, so the tables hold this build's points and zero elsewhere.
void ClearStaleTraceRows(State& state, const TraceExtent& before);

}  // namespace virelap
