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

// Zeroes every point written so far; afterwards the tables are as at start-up.
void ClearWrittenPoints(State& state);

}  // namespace virelap
