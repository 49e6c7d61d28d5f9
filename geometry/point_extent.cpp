#include "geometry/point_extent.h"

namespace virelap {

TraceExtent BeginPointTables(State& state) {
    for (PointLine& line : state.Points.LinePoints) {
        std::fill_n(line.begin(), state.LinePointsUsed, TLinePoint{});
    }
    const TraceExtent before{state.TraceRowsUsed, state.TracesUsed};
    state.LinePointsUsed = 0;
    state.TraceRowsUsed = 0;
    state.TracesUsed = 0;
    return before;
}

void ClearStaleTraceRows(State& state, const TraceExtent& before) {
    for (int32_t j = 0; j < before.Traces; ++j) {
        const int32_t from = j < state.TracesUsed ? state.TraceRowsUsed : 0;
        if (from >= before.Rows) continue;
        PointLine& trace = state.Points.TracePoints[static_cast<size_t>(j)];
        std::fill(trace.begin() + from, trace.begin() + before.Rows, TLinePoint{});
    }
}

}  // namespace virelap
