#include "geometry/units.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace virelap {

namespace {
constexpr double kTwoTo31 = 2147483648.0;

double ScaleAngle(int32_t v, long double fullScale) {
    const double f = static_cast<double>(v) / kTwoTo31;  // exact
    return static_cast<double>(static_cast<long double>(f) * fullScale);
}
}  // namespace

double HeadingToDegrees(int32_t v) {
    return ScaleAngle(v, 180.0L);
}

double TurnAngleToDegrees(int32_t v) {
    return ScaleAngle(v, 360.0L);
}

// The C library reduces every extended argument beyond pi/4 by its exact but
// slow general method, a large part of a build's time. The angles of a track
// lie within a few turns, where a three-part pi/2 (each part's multiples
// exact) reduces them as closely; farther angles keep the library's way.
namespace {
SinCos ReducedSinCos(long double radians) {
    constexpr long double kPiOver2Hi = 0x1.921fb544p+0L;  // 32 bits: n x it is exact
    constexpr long double kPiOver2Mid = 0x1.0b4611a6p-34L;
    constexpr long double kPiOver2Lo = 0x98cc51701b839a25p-132L;
    constexpr long double kTwoOverPi = 0.63661977236758134307553505349005744L;
    constexpr long double kReducedRange = 0x1p20L;
    if (!(std::fabs(radians) < kReducedRange)) return {std::sin(radians), std::cos(radians)};
    const long double q = radians * kTwoOverPi;
    const auto quadrant = static_cast<int64_t>(q < 0 ? q - 0.5L : q + 0.5L);  // nearest
    const auto n = static_cast<long double>(quadrant);
    const long double r = ((radians - n * kPiOver2Hi) - n * kPiOver2Mid) - n * kPiOver2Lo;
    long double s = 0.0L;
    long double c = 0.0L;
    sincosl(r, &s, &c);
    switch (quadrant & 3) {
        case 0:
            return {s, c};
        case 1:
            return {c, -s};
        case 2:
            return {-s, -c};
        default:
            return {-c, s};
    }
}

// The last angles asked for and their sine and cosine. Every row of a straight
// takes the sine and cosine of the segment's heading, and every centre point
// on it those of the rows' stored heading: two angles, asked for again and
// again. The same angle (to the sign of a zero) always gives the same result.
struct SinCosMemo {
    struct Entry {
        bool Used = false;
        long double Radians = 0.0L;
        SinCos Result;
    };
    std::array<Entry, 2> Entries{};
    size_t Next = 0;

    const SinCos* Find(long double radians) const {
        for (const Entry& e : Entries) {
            if (e.Used && e.Radians == radians &&
                std::signbit(e.Radians) == std::signbit(radians)) {
                return &e.Result;
            }
        }
        return nullptr;
    }
    void Keep(long double radians, const SinCos& result) {
        Entries[Next] = {true, radians, result};
        Next = (Next + 1) % Entries.size();
    }
};
}  // namespace

SinCos SinCosOf(long double radians) {
    thread_local SinCosMemo memo;
    if (const SinCos* known = memo.Find(radians)) return *known;
    const SinCos result = ReducedSinCos(radians);
    memo.Keep(radians, result);
    return result;
}

int32_t RoundToTrackInt(long double value) {
    const float single = static_cast<float>(value);
    if (!(single >= -2147483648.0f && single < 2147483648.0f)) return INT32_MIN;
    // rint rounds as nearbyint does, ties to even, without saving and restoring
    // the floating-point environment: the same integer, several times faster.
    return static_cast<int32_t>(std::lrint(single));
}

}  // namespace virelap
