// The rows of one segment: which row sets a step produces, and the point of
// one trace at the segment's start, at a distance along it, or at its end.
// They work on the segment's records alone, so any tool that needs to know
// where a trace runs computes it exactly as the line build does.
#pragma once

#include <cmath>
#include <cstdint>

#include "geometry/units.h"
#include "model/line_points.h"
#include "model/trace_rows.h"
#include "model/track_tables.h"
#include "model/wrapping.h"

namespace virelap {

// The step point of step StepIndex: StepIndex x StepLength, wrapping.
constexpr int32_t StepPoint(int32_t StepIndex, int32_t StepLength) {
    return WrapMul(StepIndex, StepLength);
}

// The three tests a segment makes at the step point P, in the order in which
// their row sets are produced.
struct RowTests {
    bool Start = false;  // the segment begins strictly inside the step that ends at P
    bool Step = false;   // P lies on the segment
    bool End = false;    // the next step point lies strictly beyond the segment's end
    int32_t Count() const { return int32_t{Start} + int32_t{Step} + int32_t{End}; }
};
RowTests TestRows(const TSegmentHeader& header, int32_t StepLength, int32_t P);

// What every trace of one row set shares: the angle (taken once per set), the
// distance along the segment and the fraction of its length.
struct RowFrame {
    AngleSinCos<> Angle;       // straight: the heading; turn: the angle about the centre
    float Heading = 0.0f;      // stored in every row, radians
    long double Along = 0.0L;  // straight: track units from the segment's start
    double QuickAlong = 0.0;   // Along rounded to double, once for all the set's traces
    double T = 0.0;            // fraction of Length, for the height cubic
    int32_t Dist = 0;          // track distance of the rows
};

// D is the distance from the segment's start of a Step row (P - Start,
// wrapping); Start and End rows ignore it.
RowFrame StraightRowFrame(const TSegmentHeader& header, RowPlace place, int32_t D);
RowFrame TurnRowFrame(const TSegmentHeader& header, RowPlace place, int32_t D);

namespace row_detail {

inline long double Height(const TTraceRecord& r, long double t) {
    return r.C3 * t * t * t + r.C2 * t * t + r.C1 * t + r.C0;
}

// The height of trace record r at fraction t, in scene units; Quick: by way
// of double (the same float).
template <bool Quick = kQuickSceneFloats>
inline float SceneHeight(const TTraceRecord& r, double t) {
    if constexpr (Quick) {
        const double c3 = r.C3 * t * t * t;
        const double c2 = r.C2 * t * t;
        const double c1 = r.C1 * t;
        return SumToScene(
            c3 + c2 + c1 + r.C0,
            std::fabs(c3) + std::fabs(c2) + std::fabs(c1) + std::fabs(static_cast<double>(r.C0)),
            [&] { return Height(r, t); });
    }
    return TrackToScene(Height(r, t));
}

// a + p * q in scene units: a a track integer, p a long double (quickP: its
// double), q a long double that q() gives (quickQ: a double within
// quickQError of it).
template <bool Quick = kQuickSceneFloats, typename Factor>
inline float SceneSum(int32_t a, long double p, double quickP, double quickQ, double quickQError,
                      const Factor& q) {
    if constexpr (Quick) {
        const double units = kTrackUnitsPerMetre<double>;
        const double product = quickP * quickQ;
        const double sizes = std::fabs(static_cast<double>(a)) + std::fabs(product);
        return NearestFloat((a + product) / units,
                            (sizes * 0x1p-46 + std::fabs(quickP) * quickQError) / units,
                            [&] { return TrackToScene(a + p * q()); });
    }
    return TrackToScene(a + p * q());
}

inline TLinePoint RowBase(const TTraceRecord& r, int32_t traceDLat, const RowFrame& frame) {
    TLinePoint row;
    row.Z = SceneHeight(r, frame.T);
    row.Heading = frame.Heading;
    row.Dist = frame.Dist;
    row.DLat = static_cast<float>(traceDLat);
    return row;
}

}  // namespace row_detail

// The row of trace `trace` of the segment, its DLat given in track units.
// Inline, so that the build writes each of its hundreds of thousands of rows
// straight into the point tables instead of copying it through the stack.
inline TLinePoint StraightTraceRow(const TSegmentRecord& segment, int trace, int32_t traceDLat,
                                   const RowFrame& frame) {
    const TTraceRecord& r = segment.Traces[static_cast<size_t>(trace)];
    TLinePoint row = row_detail::RowBase(r, traceDLat, frame);
    const QuickSinCos& quick = frame.Angle.InDouble();
    row.X = row_detail::SceneSum(r.X, frame.Along, frame.QuickAlong, quick.Cos, quick.Error,
                                 [&] { return frame.Angle.Exact().Cos; });
    row.Y = row_detail::SceneSum(r.Y, frame.Along, frame.QuickAlong, quick.Sin, quick.Error,
                                 [&] { return frame.Angle.Exact().Sin; });
    return row;
}

inline TLinePoint TurnTraceRow(const TSegmentRecord& segment, int trace, int32_t traceDLat,
                               const RowFrame& frame) {
    const TTraceRecord& r = segment.Traces[static_cast<size_t>(trace)];
    TLinePoint row = row_detail::RowBase(r, traceDLat, frame);
    // The centre plus the radius turned: a sum is the same either way round.
    const long double radius = r.X;
    const double quickRadius = r.X;
    const QuickSinCos& quick = frame.Angle.InDouble();
    row.X = row_detail::SceneSum(segment.Header.CenterX, radius, quickRadius, quick.Cos,
                                 quick.Error, [&] { return frame.Angle.Exact().Cos; });
    row.Y = row_detail::SceneSum(segment.Header.CenterY, radius, quickRadius, quick.Sin,
                                 quick.Error, [&] { return frame.Angle.Exact().Sin; });
    return row;
}

}  // namespace virelap
