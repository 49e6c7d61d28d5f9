// Units, angle scales and the rounding rule shared by every geometric step.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "model/units.h"

namespace virelap {

inline constexpr long double kDegreesToRadians = 0.017453292519943295769L;

// Heading: 2^31 = 180 degrees.
double HeadingToDegrees(int32_t v);
// TurnAngle: 2^31 = 360 degrees.
double TurnAngleToDegrees(int32_t v);

inline long double DegreesToRadians(long double degrees) {
    return degrees * kDegreesToRadians;
}

inline long double HeadingToRadians(int32_t v) {
    return DegreesToRadians(HeadingToDegrees(v));
}

// Sine and cosine of one angle, taken together.
struct SinCos {
    long double Sin = 0.0L;
    long double Cos = 1.0L;
};
// For every extended value, exactly the bits of the C library's sincosl of
// it: the track integers and points a build makes hang on the last bit.
SinCos SinCosOf(long double radians);

// float(value / divisor), the quotient rounded to long double and then to
// float, exactly, by way of a division in double where that gives the same
// float: the double quotient lies within 2^-52 of the exact one, so only a
// quotient that near a tie between two floats (or out of the plain range)
// needs the long double division. Where long double is binary128, computed
// in software (WebAssembly), this is several times faster.
inline float QuotientAsFloat(long double value, long double divisor) {
    const double quotient = static_cast<double>(value) / static_cast<double>(divisor);
    const double size = std::fabs(quotient);
    if (size > 0x1p-60 && size < 0x1p60) {
        const float rounded = static_cast<float>(quotient);
        // The tie between rounded and its neighbour on the quotient's side.
        const float neighbour =
            std::nextafter(rounded, quotient > static_cast<double>(rounded) ? INFINITY : -INFINITY);
        const double tie = (static_cast<double>(rounded) + static_cast<double>(neighbour)) / 2;
        if (std::fabs(quotient - tie) > size * 0x1p-48) return rounded;
    }
    return static_cast<float>(value / divisor);
}

// Track units (or a sum or product of them) to scene units, stored as a float.
inline float TrackToScene(long double trackValue) {
#if LDBL_MANT_DIG == 113
    return QuotientAsFloat(trackValue, static_cast<long double>(TrackUnitsPerSceneUnit));
#else
    return static_cast<float>(trackValue / static_cast<long double>(TrackUnitsPerSceneUnit));
#endif
}

// The one rounding that makes a track integer from a computed value: to single
// precision first, then to the nearest int32, ties to even. A value outside the
// int32 range gives INT32_MIN, the processor's "integer indefinite". Inline:
// every lap point of a build takes it.
inline int32_t RoundToTrackInt(long double value) {
    const float single = static_cast<float>(value);
    if (!(single >= -2147483648.0f && single < 2147483648.0f)) return INT32_MIN;
    // rint rounds as nearbyint does, ties to even, without saving and restoring
    // the floating-point environment: the same integer, several times faster.
    return static_cast<int32_t>(std::lrint(single));
}

// Scene units to track units: the product with 19685, then the rounding rule.
inline int32_t SceneToTrack(float sceneValue) {
    return RoundToTrackInt(static_cast<long double>(sceneValue) *
                           static_cast<long double>(TrackUnitsPerSceneUnit));
}

}  // namespace virelap
