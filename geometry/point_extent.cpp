/*
 * Clears point tables around a build by the used counts kept in them. The old trace extent is
 * taken before the counts return to zero, and must be handed back once the build has raised them
 * again.
 */
#include "geometry/point_extent.h"

namespace virelap {

TraceExtent BeginPointTables(PointTables& points) {
    for (PointLine& line : points.LinePoints) {
        std::fill_n(line.begin(), points.LinePointsUsed, TLinePoint{});
    }
    std::fill_n(points.NodeSteps.begin(), points.LinePointsUsed, int16_t{0});
    const TraceExtent before{points.TraceRowsUsed, points.TracesUsed};
    points.LinePointsUsed = 0;
    points.StepsPlaced = 0;
    points.TraceRowsUsed = 0;
    points.TracesUsed = 0;
    return before;
}

void ClearStaleTraceRows(PointTables& points, const TraceExtent& before) {
    auto& sources = points.TraceRows;
    if (points.TraceRowsUsed < before.Rows) {
        std::fill(sources.begin() + points.TraceRowsUsed, sources.begin() + before.Rows,
                  TraceRowSource{});
    }
    for (int32_t j = 0; j < before.Traces; ++j) {
        // From 500 rows of 10 traces to 400 rows of 8, traces 0 to 7 lose rows 400 to 499, and
        // traces 8 and 9 lose rows 0 to 499.
        const int32_t from = j < points.TracesUsed ? points.TraceRowsUsed : 0;
        if (from >= before.Rows) continue;
        PointLine& trace = points.TracePoints[static_cast<size_t>(j)];
        std::fill(trace.begin() + from, trace.begin() + before.Rows, TLinePoint{});
    }
}

}  // namespace virelap
