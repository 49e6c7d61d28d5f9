#include "geometry/point_extent.h"

namespace virelap {

void ClearWrittenPoints(State& state) {
    PointTables& points = state.Points;
    for (PointLine& line : points.LinePoints) {
        std::fill_n(line.begin(), state.LinePointsUsed, TLinePoint{});
    }
    for (int32_t j = 0; j < state.TracesUsed; ++j) {
        std::fill_n(points.TracePoints[static_cast<size_t>(j)].begin(), state.TraceRowsUsed,
                    TLinePoint{});
    }
    state.LinePointsUsed = 0;
    state.TraceRowsUsed = 0;
    state.TracesUsed = 0;
}

}  // namespace virelap
