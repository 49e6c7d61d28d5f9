#include "session/go_to.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "geometry/step_length.h"
#include "model/number_text.h"
#include "session/profile_table.h"
#include "viewer/node_readout.h"
#include "viewer/view_frame.h"

namespace virelap {

namespace {

// A place narrower than this many metres is framed as that wide, so that the
// camera does not come to rest on it: a record's cross-section on a track
// without traces, a segment of one spot.
constexpr long double kLeastCrossSection = 10.0L;
constexpr long double kLeastSegment = 1.0L;

Vec3 PointOf(const TLinePoint& point) {
    return {point.X, point.Y, point.Z};
}

Vec3 PointOf(const TLineNode& node) {
    return {node.X, node.Y, node.Z};
}

// "is not on the track: its segments are 0 to 74", or that it has none.
std::string NotOnTrack(const std::string& what, const char* kind, int32_t count) {
    if (count <= 0) return what + " is not on the track: it has no " + kind + ".";
    return what + " is not on the track: its " + kind + " are 0 to " + std::to_string(count - 1) +
           ".";
}

// A whole number from 0 to count - 1, or nothing.
std::optional<int32_t> IndexOf(double value, int32_t count) {
    if (!std::isfinite(value) || value != std::trunc(value) || value < 0.0 || value >= count)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// The number as typed: "12", "12.345" (the shortest text that reads back as
// the same number).
std::string Number(double value) {
    return ShortestText(value);
}

// "Segment 12.5 is not on the track: segments are whole numbers, 0 to 74."
std::string NotWhole(const std::string& what, const char* kind, int32_t count) {
    if (count <= 0) return what + " is not on the track: it has no " + kind + ".";
    return what + " is not on the track: " + kind + " are whole numbers, 0 to " +
           std::to_string(count - 1) + ".";
}

void Frame(State& state, const Vec3& back, ViewportSize size, std::vector<Vec3> points, double span,
           long double leastWidth) {
    const auto [low, high] = BoxOf(points);
    if (std::max(high.X - low.X, high.Y - low.Y) < leastWidth) {
        const Vec3 middle = 0.5L * (low + high);
        const long double half = leastWidth / 2.0L;
        points.push_back(middle + Vec3{-half, -half, 0.0L});
        points.push_back(middle + Vec3{half, half, 0.0L});
    }
    FramePoints(state.scene, back, size, points, span);
}

// The centre line and the lap lines at record k, and the traces' row nearest
// to it along the lap.
std::vector<Vec3> CrossSection(const State& state, int32_t k) {
    const auto record = static_cast<size_t>(k);
    std::vector<Vec3> points;
    for (const PointLine& line : state.Points.LinePoints) points.push_back(PointOf(line[record]));
    const int32_t dist = state.Points.CenterPoints()[record].Dist;
    const Line* first = state.scene.TraceLine(0);
    const size_t rows = first == nullptr ? 0 : first->Nodes().size();
    if (rows == 0) return points;
    size_t nearest = 0;
    for (size_t r = 0; r < rows && r < state.Points.TracePoints[0].size(); ++r) {
        if (std::llabs(int64_t{state.Points.TracePoints[0][r].Dist} - dist) <
            std::llabs(int64_t{state.Points.TracePoints[0][nearest].Dist} - dist))
            nearest = r;
    }
    for (const Line* trace : state.scene.TraceLines()) {
        if (trace != nullptr && nearest < trace->Nodes().size())
            points.push_back(PointOf(trace->Nodes()[nearest]));
    }
    return points;
}

// Every trace node of the segment, as the lines show them.
std::vector<Vec3> SegmentRows(const State& state, int32_t segment) {
    std::vector<Vec3> points;
    for (const Line* trace : state.scene.TraceLines()) {
        if (trace == nullptr) continue;
        const std::vector<TLineNode>& nodes = trace->Nodes();
        for (size_t r = 0; r < nodes.size() && r < state.Points.TraceRows.size(); ++r) {
            if (state.Points.TraceRows[r].Segment == segment) points.push_back(PointOf(nodes[r]));
        }
    }
    return points;
}

}  // namespace

double TypedNumber(std::string_view typed) {
    const size_t first = typed.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::numeric_limits<double>::quiet_NaN();
    std::string text(typed.substr(first, typed.find_last_not_of(" \t") - first + 1));
    if (text.find('.') == std::string::npos) {
        const size_t comma = text.find(',');
        if (comma != std::string::npos) text[comma] = '.';
    }
    if (text[0] == '+') text.erase(0, 1);
    double value = 0.0;
    const auto [end, error] = ReadDouble(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

std::optional<std::string> GoTo(State& state, const Vec3& back, ViewportSize size, GoToKind kind,
                                double value) {
    if (!std::isfinite(value)) return std::string("That is no number: type one, as 12 or 12.345.");
    const int32_t records = BuiltRecords(state);
    const double step = StepLengthOf(*state.track) / kTrackUnitsPerMetre<double>;
    switch (kind) {
        case GoToKind::Segment: {
            const int32_t count =
                std::clamp(state.track->Tables.TrkHeader.SegmentCount, 0, kMaxSegments);
            const std::optional<int32_t> segment = IndexOf(value, count);
            if (!segment && value != std::trunc(value))
                return NotWhole("Segment " + Number(value), "segments", count);
            if (!segment) return NotOnTrack("Segment " + Number(value), "segments", count);
            std::vector<Vec3> rows = SegmentRows(state, *segment);
            if (rows.empty()) {
                // A segment too short for a row of its own: where it starts.
                const double start =
                    state.track->Tables.Segments[static_cast<size_t>(*segment)].Header.Start /
                    kTrackUnitsPerMetre<double>;
                return GoTo(state, back, size, GoToKind::Distance,
                            std::clamp(start, 0.0, std::max(records - 1, 0) * step));
            }
            Frame(state, back, size, std::move(rows), kSegmentSpan, kLeastSegment);
            return std::nullopt;
        }
        case GoToKind::Record: {
            const std::optional<int32_t> record = IndexOf(value, records);
            if (!record && value != std::trunc(value))
                return NotWhole("Record " + Number(value), "records", records);
            if (!record) return NotOnTrack("Record " + Number(value), "records", records);
            if (!PlacedRecord(state, *record)) {
                return "Record " + Number(value) +
                       " lies where no segment runs: the track has no points there.";
            }
            Frame(state, back, size, CrossSection(state, *record), kChosenMarkSpan,
                  kLeastCrossSection);
            return std::nullopt;
        }
        case GoToKind::Distance: {
            const double length = records * step;
            if (records <= 0 || !(step > 0.0))
                return NotOnTrack(Decimal2(value) + " m", "records", 0);
            if (!(value >= 0.0 && value <= length)) {
                return Decimal2(value) + " m is not on the track: the lap is " + Decimal2(length) +
                       " m long.";
            }
            // The placed record nearest to it: a gap between segments has none.
            const int32_t record = PlacedRecordsOf(state).NearestRecord(value);
            if (record < 0) return NotOnTrack(Decimal2(value) + " m", "records", 0);
            Frame(state, back, size, CrossSection(state, record), kChosenMarkSpan,
                  kLeastCrossSection);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace virelap
