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

namespace {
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
    // The library's own reduction, slow beyond pi/4 but exact: a quicker one
    // that rounds once more misses the last bit for many angles, and a large
    // sideways move rounded to a track integer shows it.
    SinCos result;
    sincosl(radians, &result.Sin, &result.Cos);
    memo.Keep(radians, result);
    return result;
}

}  // namespace virelap
