#include "tools/make_sample/join_check.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace virelap::sample {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double Radians(int64_t heading) {
    return heading * kPi / 2147483648.0L;
}

struct Point {
    long double X;
    long double Y;
};

int64_t EndHeading(const TSegmentHeader& h) {
    return h.Kind == kKindStraight ? h.Heading : int64_t{h.Heading} + 2 * int64_t{h.TurnAngle};
}

// A trace at its segment's start or end.
Point TracePoint(const TSegmentHeader& h, const TTraceRecord& t, bool atEnd) {
    if (h.Kind == kKindStraight) {
        const long double along = atEnd ? h.Length : 0;
        const long double heading = Radians(h.Heading);
        return {t.X + along * std::cos(heading), t.Y + along * std::sin(heading)};
    }
    // Seen from the turn's centre a trace lies at heading - 90 degrees.
    const long double angle = Radians(atEnd ? EndHeading(h) : h.Heading) - kPi / 2;
    return {h.CenterX + t.X * std::cos(angle), h.CenterY + t.X * std::sin(angle)};
}

int64_t EndHeight(const TTraceRecord& t) {
    return int64_t{t.C3} + t.C2 + t.C1 + t.C0;
}

}  // namespace

JoinGaps WorstJoins(std::span<const TSegmentRecord> segments, int32_t traceCount) {
    JoinGaps worst;
    for (size_t s = 0; s < segments.size(); ++s) {
        const TSegmentRecord& a = segments[s];
        const TSegmentRecord& b = segments[(s + 1) % segments.size()];
        const auto turn =
            static_cast<int32_t>(static_cast<uint64_t>(b.Header.Heading - EndHeading(a.Header)));
        worst.Heading = std::max(worst.Heading, std::abs(turn * 180.0L / 2147483648.0L));
        for (size_t j = 0; j < static_cast<size_t>(traceCount); ++j) {
            const Point end = TracePoint(a.Header, a.Traces[j], true);
            const Point start = TracePoint(b.Header, b.Traces[j], false);
            worst.Distance = std::max(worst.Distance, std::hypot(end.X - start.X, end.Y - start.Y));
            worst.Height =
                std::max(worst.Height, std::abs(EndHeight(a.Traces[j]) - b.Traces[j].C0));
        }
    }
    return worst;
}

std::vector<TSegmentRecord> SegmentsOf(const writer::TrkFile& trk) {
    std::vector<TSegmentRecord> segments(trk.SegmentHeaders.size());
    for (size_t s = 0; s < segments.size(); ++s) {
        segments[s].Header = trk.SegmentHeaders[s];
        for (size_t j = 0; j < static_cast<size_t>(trk.TraceCount); ++j) {
            segments[s].Traces[j] =
                trk.Traces[static_cast<size_t>(segments[s].Header.FirstTrace) + j];
        }
    }
    return segments;
}

void RequireClosedJoins(const writer::TrkFile& trk) {
    const JoinGaps worst = WorstJoins(SegmentsOf(trk), trk.TraceCount);
    if (worst.Distance > kJoinDistanceLimit || worst.Heading > kJoinHeadingLimit ||
        worst.Height != 0) {
        throw std::runtime_error(
            "the circuit does not close: a join is open by " +
            std::to_string(static_cast<double>(worst.Distance)) + " track units, turns " +
            std::to_string(static_cast<double>(worst.Heading)) + " degrees and steps " +
            std::to_string(worst.Height) + " in height");
    }
}

}  // namespace virelap::sample
