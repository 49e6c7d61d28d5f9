/*
 * Measures how far each segment's end misses the start of the next. MeasureJoins fixes the trace
 * count and hands each segment to MeasureJoin, which takes gap and heading from the two headers
 * and compares trace rows placed at both ends. ExceedsTolerances judges a finished join without
 * storing the verdict in Open.
 */
#include "geometry/join_measure.h"

#include <algorithm>
#include <cmath>

#include "geometry/segment_rows.h"
#include "geometry/units.h"
#include "model/wrapping.h"

namespace virelap {

namespace {

long double TrackToMetres(long double trackUnits) {
    return trackUnits / static_cast<long double>(kTrackUnitsPerMetre<float>);
}

// The heading a segment ends with: a turn adds its TurnAngle, two heading
// units to one of TurnAngle since their scales are 180 and 360 degrees.
int32_t EndHeading(const TSegmentHeader& header) {
    if (header.Kind == kKindStraight) return header.Heading;
    // Heading 1000 with TurnAngle -300 ends at 1000 - 600 = 400.
    return WrapAdd(header.Heading, WrapMul(2, header.TurnAngle));
}

// Rows of every trace at one end of a segment, placed by the samplers' own code.
std::vector<TLinePoint> RowsAt(const TSegmentRecord& segment, const TTrkHeader& header,
                               int32_t traces, RowPlace place) {
    const bool straight = segment.Header.Kind == kKindStraight;
    // One frame serves every trace of this end; only the lateral position and the trace's index
    // differ from row to row.
    const RowFrame frame = straight ? StraightRowFrame(segment.Header, place, 0)
                                    : TurnRowFrame(segment.Header, place, 0);
    std::vector<TLinePoint> rows;
    rows.reserve(static_cast<size_t>(traces));
    for (int32_t j = 0; j < traces; ++j) {
        const int32_t dlat = header.TraceDLat[static_cast<size_t>(j)];
        rows.push_back(straight ? StraightTraceRow(segment, j, dlat, frame)
                                : TurnTraceRow(segment, j, dlat, frame));
    }
    return rows;
}

JoinFigures MeasureJoin(const TTrkHeader& header, std::span<const TSegmentRecord> segments,
                        size_t from, int32_t traces) {
    // The last segment joins segment 0, so a track of a single segment is measured against itself.
    const bool closure = from + 1 == segments.size();
    const size_t to = closure ? 0 : from + 1;
    const TSegmentHeader& a = segments[from].Header;
    const TSegmentHeader& b = segments[to].Header;

    JoinFigures join;
    join.From = static_cast<int32_t>(from);
    join.To = static_cast<int32_t>(to);
    join.FromKind = a.Kind;
    join.ToKind = b.Kind;
    // Where the lap closes, the last segment has to reach the track's length.
    const int64_t end = int64_t{a.Start} + a.Length;
    // Both sides are 64-bit, so Start plus Length cannot overflow. At the closure an end of 9990
    // on a TrackLength of 10000 gives -10 track units: a negative gap falls short, a positive one
    // overlaps.
    const int64_t start = closure ? int64_t{header.TrackLength} : int64_t{b.Start};
    join.Gap = static_cast<double>(TrackToMetres(static_cast<long double>(end - start)));
    // The wrapped difference goes the short way round: 179 degrees against -179 gives -2, not 358.
    join.Heading = HeadingToDegrees(WrapSub(EndHeading(a), b.Heading));

    join.Ends = RowsAt(segments[from], header, traces, RowPlace::End);
    const std::vector<TLinePoint>& ends = join.Ends;
    const std::vector<TLinePoint> starts = RowsAt(segments[to], header, traces, RowPlace::Start);
    join.Traces.reserve(ends.size());
    for (size_t j = 0; j < ends.size(); ++j) {
        // Both row lists follow trace order, so index j is the same trace on either side. Scene
        // coordinates go in unconverted: one scene unit counts as one metre.
        const long double dx = static_cast<long double>(ends[j].X) - starts[j].X;
        const long double dy = static_cast<long double>(ends[j].Y) - starts[j].Y;
        const long double dz = static_cast<long double>(ends[j].Z) - starts[j].Z;
        join.Traces.push_back({static_cast<double>(std::hypot(dx, dy)), static_cast<double>(dz)});
    }
    return join;
}

}  // namespace

bool ExceedsTolerances(const JoinFigures& join, const JoinTolerances& tolerances) {
    // The comparison is strict, so a figure equal to its tolerance still counts as closed.
    const auto past = [&tolerances](double metres) { return std::abs(metres) > tolerances.Metres; };
    return past(join.Gap) || std::abs(join.Heading) > tolerances.Degrees ||
           std::any_of(join.Traces.begin(), join.Traces.end(), [&past](const TraceAtJoin& trace) {
               return past(trace.Distance) || past(trace.HeightStep);
           });
}

size_t JoinFigures::FarthestTrace() const {
    const auto farthest = std::max_element(
        Traces.begin(), Traces.end(),
        [](const TraceAtJoin& a, const TraceAtJoin& b) { return a.Distance < b.Distance; });
    return farthest == Traces.end() ? 0 : static_cast<size_t>(farthest - Traces.begin());
}

size_t JoinFigures::SteepestTrace() const {
    const auto steepest = std::max_element(
        Traces.begin(), Traces.end(), [](const TraceAtJoin& a, const TraceAtJoin& b) {
            return std::abs(a.HeightStep) < std::abs(b.HeightStep);
        });
    return steepest == Traces.end() ? 0 : static_cast<size_t>(steepest - Traces.begin());
}

std::vector<JoinFigures> MeasureJoins(const TTrkHeader& header,
                                      std::span<const TSegmentRecord> segments) {
    // A negative count would become a huge size in the reserve calls, and one above kMaxTraces
    // would read past TraceDLat.
    const int32_t traces = std::clamp(header.TraceCount, 0, kMaxTraces);
    std::vector<JoinFigures> joins;
    joins.reserve(segments.size());
    for (size_t s = 0; s < segments.size(); ++s) {
        joins.push_back(MeasureJoin(header, segments, s, traces));
    }
    return joins;
}

}  // namespace virelap
