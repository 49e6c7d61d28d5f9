#include "geometry/point_extent.h"

namespace virelap {

TraceExtent BeginPointTables(Track& track) {
    for (PointLine& line : track.Points.LinePoints) {
        std::fill_n(line.begin(), track.LinePointsUsed, TLinePoint{});
    }
    std::fill_n(track.Points.NodeSteps.begin(), track.LinePointsUsed, int16_t{0});
    const TraceExtent before{track.TraceRowsUsed, track.TracesUsed};
    track.LinePointsUsed = 0;
    track.TraceRowsUsed = 0;
    track.TracesUsed = 0;
    return before;
}

void ClearStaleTraceRows(Track& track, const TraceExtent& before) {
    auto& sources = track.Points.TraceRows;
    if (track.TraceRowsUsed < before.Rows) {
        std::fill(sources.begin() + track.TraceRowsUsed, sources.begin() + before.Rows,
                  TraceRowSource{});
    }
    for (int32_t j = 0; j < before.Traces; ++j) {
        const int32_t from = j < track.TracesUsed ? track.TraceRowsUsed : 0;
        if (from >= before.Rows) continue;
        PointLine& trace = track.Points.TracePoints[static_cast<size_t>(j)];
        std::fill(trace.begin() + from, trace.begin() + before.Rows, TLinePoint{});
    }
}

}  // namespace virelap
