#include "tools/make_sample/join_check.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace virelap::sample {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double Radians(int64_t heading) { return heading * kPi / 2147483648.0L; }

struct Point {
    long double X;
    long double Y;
};

// Trace j of a segment at its start (t = 0) or end (t = 1).
Point TracePoint(const writer::TrkFile& trk, size_t s, size_t j, bool atEnd) {
    const TSegmentHeader& h = trk.SegmentHeaders[s];
    const TTraceRecord& t = trk.Traces[static_cast<size_t>(h.FirstTrace) + j];
    if (h.Kind == kKindStraight) {
        const long double along = atEnd ? h.Length : 0;
        return {t.X + along * std::cos(Radians(h.Heading)), t.Y + along * std::sin(Radians(h.Heading))};
    }
    const int64_t heading = int64_t{h.Heading} + (atEnd ? 2 * int64_t{h.TurnAngle} : 0);
    const long double angle = Radians(heading) - kPi / 2;
    return {h.CenterX + t.X * std::cos(angle), h.CenterY + t.X * std::sin(angle)};
}

int64_t EndHeading(const TSegmentHeader& h) {
    return h.Kind == kKindStraight ? h.Heading : int64_t{h.Heading} + 2 * int64_t{h.TurnAngle};
}

int64_t EndHeight(const TTraceRecord& t) {
    return int64_t{t.C3} + t.C2 + t.C1 + t.C0;
}

}  // namespace

JoinGaps WorstJoins(const writer::TrkFile& trk) {
    JoinGaps worst;
    const size_t count = trk.SegmentHeaders.size();
    for (size_t s = 0; s < count; ++s) {
        const size_t next = (s + 1) % count;
        const TSegmentHeader& a = trk.SegmentHeaders[s];
        const TSegmentHeader& b = trk.SegmentHeaders[next];
        const auto turn = static_cast<int32_t>(static_cast<uint32_t>(b.Heading - EndHeading(a)));
        worst.Heading = std::max(worst.Heading, std::abs(turn * 180.0L / 2147483648.0L));
        for (size_t j = 0; j < static_cast<size_t>(trk.TraceCount); ++j) {
            const Point end = TracePoint(trk, s, j, true);
            const Point start = TracePoint(trk, next, j, false);
            worst.Distance = std::max(worst.Distance, std::hypot(end.X - start.X, end.Y - start.Y));
            const TTraceRecord& ta = trk.Traces[static_cast<size_t>(a.FirstTrace) + j];
            const TTraceRecord& tb = trk.Traces[static_cast<size_t>(b.FirstTrace) + j];
            worst.Height = std::max(worst.Height, std::abs(EndHeight(ta) - tb.C0));
        }
    }
    return worst;
}

void RequireClosedJoins(const writer::TrkFile& trk) {
    const JoinGaps worst = WorstJoins(trk);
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
