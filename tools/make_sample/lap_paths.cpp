#include "tools/make_sample/lap_paths.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace virelap::sample {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
// Where the race line runs, as a share of the half width out from the centre
// line: at the outside of a corner and at its apex.
constexpr long double kOutside = 0.8L;
constexpr long double kApex = 0.85L;
constexpr long double kPassShare = 0.5L;      // the passing lines follow the race line this much
constexpr long double kPassOffset = 0.225L;   // and lie this share of the half width beside it
constexpr long double kEdgeShare = 0.9L;      // the min and max race lines
constexpr long double kRunOffMetres = 60.0L;  // half the length of a run-off

// 0 at a, 1 at b, smooth at both ends.
long double Ease(long double a, long double b, long double d) {
    if (d <= a) return 0.0L;
    if (d >= b) return 1.0L;
    return 0.5L - 0.5L * std::cos(kPi * (d - a) / (b - a));
}

// A run of turn pieces that all turn the same way.
struct Corner {
    long double From = 0.0L;
    long double To = 0.0L;
    int Sign = 0;  // +1 left, -1 right
};

std::vector<Corner> FindCorners(const std::vector<PlacedPiece>& placed) {
    std::vector<Corner> corners;
    for (const PlacedPiece& p : placed) {
        if (p.piece.Straight) continue;
        const int sign = p.piece.TurnAngle > 0 ? 1 : -1;
        const long double from = p.Start;
        const long double to = from + p.piece.Length;
        if (!corners.empty() && corners.back().Sign == sign && corners.back().To == from) {
            corners.back().To = to;
        } else {
            corners.push_back({from, to, sign});
        }
    }
    return corners;
}

// A lateral position given at key distances round the lap and eased from one
// to the next; it wraps from the last key to the first across the line.
class KeyedPath {
  public:
    struct Key {
        long double At;
        long double DLat;
    };
    KeyedPath(std::vector<Key> keys, long double lap) : keys_(std::move(keys)), lap_(lap) {}

    long double At(long double d) const {
        if (keys_.empty()) return 0.0L;
        const auto found = std::upper_bound(keys_.begin(), keys_.end(), d,
                                            [](long double v, const Key& k) { return v < k.At; });
        const auto next = static_cast<size_t>(found - keys_.begin());
        const Key before =
            next == 0 ? Key{keys_.back().At - lap_, keys_.back().DLat} : keys_[next - 1];
        const Key after =
            next == keys_.size() ? Key{keys_.front().At + lap_, keys_.front().DLat} : keys_[next];
        return before.DLat + (after.DLat - before.DLat) * Ease(before.At, after.At, d);
    }

  private:
    std::vector<Key> keys_;
    long double lap_;
};

KeyedPath RaceLine(const std::vector<Corner>& corners, long double halfWidth, long double lap) {
    std::vector<KeyedPath::Key> keys;
    for (const Corner& c : corners) {
        // Where one corner turns straight into the other way (an esse), the
        // line crosses the middle of the track from one apex to the next.
        if (!keys.empty() && keys.back().At == c.From) {
            keys.back().DLat = 0.0L;
        } else {
            keys.push_back({c.From, -c.Sign * kOutside * halfWidth});
        }
        keys.push_back({(c.From + c.To) / 2, c.Sign * kApex * halfWidth});
        keys.push_back({c.To, -c.Sign * kOutside * halfWidth});
    }
    return KeyedPath(std::move(keys), lap);
}

// A bump of height 1 about centre, taken round the lap.
long double Bump(long double d, long double centre, long double halfLength, long double lap) {
    long double off = std::remainder(d - centre, lap);
    if (std::abs(off) >= halfLength) return 0.0L;
    return 0.5L + 0.5L * std::cos(kPi * off / halfLength);
}

// Where a race line runs off on its side: in the middle of the first corner
// whose outside that side is, else a third of the way round.
long double RunOffAt(const std::vector<Corner>& corners, int outsideSign, long double lap,
                     long double fallbackShare) {
    for (const Corner& c : corners) {
        if (-c.Sign == outsideSign) return (c.From + c.To) / 2;
    }
    return lap * fallbackShare;
}

writer::LapFile Sample(const TrackPlan& plan, long double lap,
                       const std::function<long double(long double)>& path) {
    writer::LapFile file;
    const long double step = lap / plan.RecordCount;
    for (int32_t k = 0; k < plan.RecordCount; ++k) {
        file.DLat.push_back(static_cast<float>(path(k * step) / kTrackUnitsPerMetre<long double>));
    }
    return file;
}

}  // namespace

writer::LapSet BuildLapPaths(const TrackPlan& plan, const std::vector<PlacedPiece>& placed) {
    const long double lap = static_cast<long double>(EndDistance(placed));
    const long double half = plan.HalfWidth;
    const std::vector<Corner> corners = FindCorners(placed);
    const KeyedPath race = RaceLine(corners, half, lap);
    const long double runOff = kRunOffMetres * kTrackUnitsPerMetre<long double>;

    const long double minEdge = -kEdgeShare * half;
    const long double minBeyond = plan.TraceDLats.front() - plan.RunOff;
    const long double minAt = RunOffAt(corners, -1, lap, 1.0L / 3);
    const long double maxEdge = kEdgeShare * half;
    const long double maxBeyond = plan.TraceDLats.back() + plan.RunOff;
    const long double maxAt = RunOffAt(corners, 1, lap, 2.0L / 3);

    const long double pitRamp = (plan.PitTo - plan.PitFrom) / 4.0L;
    auto pitShare = [&](long double d) {
        return Ease(plan.PitFrom, plan.PitFrom + pitRamp, d) -
               Ease(plan.PitTo - pitRamp, plan.PitTo, d);
    };

    writer::LapSet laps;
    laps[0] = Sample(plan, lap, [&](long double d) {
        return minEdge + (minBeyond - minEdge) * Bump(d, minAt, runOff, lap);
    });
    laps[1] = Sample(plan, lap,
                     [&](long double d) { return kPassShare * race.At(d) + kPassOffset * half; });
    laps[2] = Sample(plan, lap, [&](long double d) { return race.At(d); });
    laps[3] = Sample(plan, lap,
                     [&](long double d) { return kPassShare * race.At(d) - kPassOffset * half; });
    laps[4] = Sample(plan, lap, [&](long double d) {
        return maxEdge + (maxBeyond - maxEdge) * Bump(d, maxAt, runOff, lap);
    });
    laps[5] = Sample(plan, lap, [&](long double d) {
        return race.At(d) + (plan.PitDLat - race.At(d)) * pitShare(d);
    });
    return laps;
}

}  // namespace virelap::sample
