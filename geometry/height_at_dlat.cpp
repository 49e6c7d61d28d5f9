#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"

namespace virelap {

// Interpolates between the neighbouring pair of traces that enclose DLat. The
// traces after the boundary traces enclose every DLat the build asks for; a
// DLat outside them, a single trace or two traces at one position still give
// a height of the traces at hand.
long double HeightAtDLat(const Track& track, const PointTables& points, int32_t StepRow,
                         int32_t DLat) {
    const int32_t count = std::min(track.Tables.TrkHeader.TraceCount, kMaxTraces);
    if (count < 1 || StepRow < 0 || StepRow >= kMaxLinePoints) return 0.0L;
    const auto& traces = points.TracePoints;
    auto at = [&traces, StepRow](int32_t j) -> const TLinePoint& {
        return traces[static_cast<size_t>(j)][static_cast<size_t>(StepRow)];
    };
    // The int32 DLat and the float trace DLats are exact as doubles, so the
    // search compares them there, away from the slower extended unit.
    const double d = DLat;
    int32_t j = 1;
    while (j < count && (d > at(j).DLat || d < at(j - 1).DLat)) ++j;
    if (j >= count) return d > at(count - 1).DLat ? at(count - 1).Z : at(0).Z;

    const long double lower = at(j - 1).DLat;
    const long double span = std::fabs(at(j).DLat - lower);
    if (span == 0.0L) return at(j - 1).Z;
    const long double t = std::fabs(d - lower) / span;
    return at(j - 1).Z + t * (static_cast<long double>(at(j).Z) - at(j - 1).Z);
}

}  // namespace virelap
