#include "geometry/height_at_dlat.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"

namespace virelap {

namespace {

// The traces of row StepRow that enclose DLat, the lower one first; Upper is
// null where one trace alone gives the height (a DLat outside the traces, a
// single trace, two traces at one position), and Lower too where no trace
// does.
struct EnclosingPair {
    const TLinePoint* Lower = nullptr;
    const TLinePoint* Upper = nullptr;
};

EnclosingPair FindPair(const Track& track, const PointTables& points, int32_t StepRow, double d) {
    const int32_t count = std::min(track.Tables.TrkHeader.TraceCount, kMaxTraces);
    if (count < 1 || StepRow < 0 || StepRow >= kMaxLinePoints) return {};
    const auto& traces = points.TracePoints;
    auto at = [&traces, StepRow](int32_t j) -> const TLinePoint* {
        return &traces[static_cast<size_t>(j)][static_cast<size_t>(StepRow)];
    };
    // The int32 DLat and the float trace DLats are exact as doubles, so the
    // search compares them there, away from the slower extended unit.
    int32_t j = 1;
    while (j < count && (d > at(j)->DLat || d < at(j - 1)->DLat)) ++j;
    if (j >= count) return {d > at(count - 1)->DLat ? at(count - 1) : at(0), nullptr};
    if (at(j)->DLat == at(j - 1)->DLat) return {at(j - 1), nullptr};
    return {at(j - 1), at(j)};
}

}  // namespace

// Interpolates between the neighbouring pair of traces that enclose DLat. The
// traces after the boundary traces enclose every DLat the build asks for; a
// DLat outside them, a single trace or two traces at one position still give
// a height of the traces at hand.
long double HeightAtDLat(const Track& track, const PointTables& points, int32_t StepRow,
                         int32_t DLat) {
    const double d = DLat;
    const EnclosingPair pair = FindPair(track, points, StepRow, d);
    if (pair.Lower == nullptr) return 0.0L;
    if (pair.Upper == nullptr) return pair.Lower->Z;
    return height_detail::Interpolate(*pair.Lower, *pair.Upper, d);
}

float SceneHeightAtDLat(const Track& track, const PointTables& points, int32_t StepRow,
                        int32_t DLat) {
    const double d = DLat;
    const EnclosingPair pair = FindPair(track, points, StepRow, d);
    if (pair.Lower == nullptr) return 0.0f;
    if (pair.Upper == nullptr) return pair.Lower->Z;
    return height_detail::InterpolateAsFloat(*pair.Lower, *pair.Upper, d);
}

}  // namespace virelap
