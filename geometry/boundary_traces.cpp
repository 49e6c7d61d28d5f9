#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/units.h"
#include "model/wrapping.h"

namespace virelap {

namespace {

constexpr int32_t kBoundaryMargin = 500;

struct Extent {
    int32_t Min = 0;
    int32_t Max = 0;
};

// The lateral extent of the surfaces and of the lap paths, with 0 always in it.
Extent MeasureExtent(const State& state) {
    Extent e;
    const int32_t segments =
        std::clamp(state.track->Tables.TrkHeader.SegmentCount, 0, kMaxSegments);
    for (int32_t s = 0; s < segments; ++s) {
        const TSegmentRecord& segment = state.track->Tables.Segments[static_cast<size_t>(s)];
        const int32_t surfaces = std::clamp(segment.Header.SurfaceCount, 0, kMaxSurfacesPerSegment);
        for (int32_t k = 0; k < surfaces; ++k) {
            const TSurfaceRecord& surface = segment.Surfaces[static_cast<size_t>(k)];
            const int32_t a = surface.DLatStart;
            const int32_t b = surface.DLatEnd;
            if (a < e.Min) e.Min = a;
            if (b < e.Min) e.Min = b;
            if (a > e.Max) e.Max = a;
            if (b > e.Max) e.Max = b;
        }
    }
    // The first lap file's count serves for all six, as the build pairs step k
    // with record k of every file.
    const int32_t records = std::clamp(state.track->LapFiles[0].RecordCount, 0, kMaxLapRecords);
    for (const TLapFile& file : state.track->LapFiles) {
        for (int32_t n = 0; n < records; ++n) {
            const int32_t r = SceneToTrack(file.Records[static_cast<size_t>(n)].DLat);
            if (r < e.Min) e.Min = WrapSub(r, 1);
            if (r > e.Max) e.Max = WrapAdd(r, 1);
        }
    }
    return e;
}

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

void AddBoundaryTraces(State& state, UserPort& port) {
    port.AddLogLine("Cleaning TRK");
    const Extent extent = MeasureExtent(state);
    TTrkHeader& header = state.track->Tables.TrkHeader;
    auto& segments = state.track->Tables.Segments;
    const int32_t segmentCount = std::clamp(header.SegmentCount, 0, kMaxSegments);
    // The tables hold one more trace only while there is a free slot.
    auto roomForOneMore = [&header] {
        return header.TraceCount >= 1 && header.TraceCount < kMaxTraces;
    };

    if (roomForOneMore() &&
        extent.Max > header.TraceDLat[static_cast<size_t>(header.TraceCount - 1)]) {
        port.AddLogLine("Adding a Max-side Trace.");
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
        port.AddLogLine("Adding a Min-side Trace.");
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
}

}  // namespace virelap
