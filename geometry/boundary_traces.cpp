#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/lateral_extent.h"
#include "geometry/units.h"
#include "model/wrapping.h"

namespace virelap {

namespace {

constexpr int32_t kBoundaryMargin = 500;

// Moves a copied trace record sideways by d: along the heading's normal on a
// straight, by the radius in a turn (a larger DLat is a smaller radius).
void MoveTrace(const TSegmentHeader& header, TTraceRecord& trace, int32_t d) {
    if (header.Kind == kKindStraight) {
        const SinCos h = SinCosOf(HeadingToRadians(header.Heading));
        trace.X = WrapSub(trace.X, RoundToTrackInt(d * h.Sin));
        trace.Y = WrapAdd(trace.Y, RoundToTrackInt(d * h.Cos));
    } else {
        trace.X = WrapSub(trace.X, d);
    }
}

}  // namespace

BoundaryTraces AddBoundaryTraces(Track& track) {
    BoundaryTraces added;
    const LateralExtent extent = MeasureLateralExtent(track);
    TTrkHeader& header = track.Tables.TrkHeader;
    auto& segments = track.Tables.Segments;
    const int32_t segmentCount = std::clamp(header.SegmentCount, 0, kMaxSegments);
    // The tables hold one more trace only while there is a free slot.
    auto roomForOneMore = [&header] {
        return header.TraceCount >= 1 && header.TraceCount < kMaxTraces;
    };

    if (roomForOneMore() &&
        extent.Max > header.TraceDLat[static_cast<size_t>(header.TraceCount - 1)]) {
        added.MaxSide = true;
        const auto n = static_cast<size_t>(header.TraceCount);
        header.TraceDLat[n] = WrapAdd(extent.Max, kBoundaryMargin);
        const int32_t d = WrapSub(header.TraceDLat[n], header.TraceDLat[n - 1]);
        for (int32_t s = 0; s < segmentCount; ++s) {
            TSegmentRecord& segment = segments[static_cast<size_t>(s)];
            segment.Traces[n] = segment.Traces[n - 1];
            MoveTrace(segment.Header, segment.Traces[n], d);
        }
        header.TraceCount += 1;
    }

    if (roomForOneMore() && extent.Min < header.TraceDLat[0]) {
        added.MinSide = true;
        const auto n = static_cast<size_t>(header.TraceCount);
        std::copy_backward(header.TraceDLat.begin(), header.TraceDLat.begin() + n,
                           header.TraceDLat.begin() + n + 1);
        header.TraceDLat[0] = WrapSub(extent.Min, kBoundaryMargin);
        const int32_t d = WrapSub(header.TraceDLat[0], header.TraceDLat[1]);
        for (int32_t s = 0; s < segmentCount; ++s) {
            TSegmentRecord& segment = segments[static_cast<size_t>(s)];
            std::copy_backward(segment.Traces.begin(), segment.Traces.begin() + n,
                               segment.Traces.begin() + n + 1);
            MoveTrace(segment.Header, segment.Traces[0], d);
        }
        header.TraceCount += 1;
    }
    return added;
}

}  // namespace virelap
