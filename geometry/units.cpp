#include "geometry/units.h"

#include <cmath>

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

int32_t RoundToTrackInt(long double value) {
    const float single = static_cast<float>(value);
    if (!(single >= -2147483648.0f && single < 2147483648.0f)) return INT32_MIN;
    return static_cast<int32_t>(std::nearbyint(single));
}

}  // namespace virelap
