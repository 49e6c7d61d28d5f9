// Units, angle scales and the rounding rule shared by every geometric step.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// Where long double is binary128, computed in software (WebAssembly), the
// scene's coordinates are computed in double first: the same floats, several
// times faster. Natively (x87) the plain long double computation is as fast.
inline constexpr bool kQuickSceneFloats = LDBL_MANT_DIG == 113;

// The sine and cosine in double of an angle given in long double, and how
// far each may lie from SinCosOf's: the angle rounded to double moves by at
// most 2^-53 of its size, the C library's double sine and cosine lie within
// an ulp (at most 2^-53) of the exact ones, and the long double ones nearer
// still; Error allows four times the sum.
struct QuickSinCos {
    double Sin = 0.0;
    double Cos = 1.0;
    double Error = 0.0;
};
inline QuickSinCos QuickSinCosOf(long double radians) {
    const double x = static_cast<double>(radians);
    return {std::sin(x), std::cos(x), (std::fabs(x) + 1) * 0x1p-51};
}

// The sine and cosine of one angle as the scene floats take them: Quick, in
// double, and the long double ones (SinCosOf) only when a point next to a
// tie between two floats asks for them, which few do; otherwise the long
// double ones at once.
template <bool Quick = kQuickSceneFloats>
class AngleSinCos {
  public:
    AngleSinCos() = default;
    explicit AngleSinCos(long double radians) : radians_(radians) {
        if constexpr (Quick) {
            inDouble_ = QuickSinCosOf(radians);
            known_ = false;
        } else {
            exact_ = SinCosOf(radians);
            known_ = true;
        }
    }
    const QuickSinCos& InDouble() const { return inDouble_; }
    const SinCos& Exact() const {
        if (!known_) {
            exact_ = SinCosOf(radians_);
            known_ = true;
        }
        return exact_;
    }

  private:
    long double radians_ = 0.0L;
    QuickSinCos inDouble_;
    mutable SinCos exact_;
    mutable bool known_ = true;  // of the angle 0
};

// The float of a value whose long double computation `exact` gives, from a
// double approximation of the value and a bound on its error: where the
// approximation lies farther than the bound from the tie between two floats
// nearest to it, the long double result lies on the same side of that tie
// and rounds to the same float. Only otherwise, or out of the plain range,
// does exact run.
template <typename Exact>
inline float NearestFloat(double approximation, double bound, const Exact& exact) {
    const double size = std::fabs(approximation);
    if (size > 0x1p-60 && size < 0x1p60) {
        const float rounded = static_cast<float>(approximation);
        // The float next to it on the approximation's side, one step of its
        // bits from zero or towards it: a normal float here, and nextafter
        // is a call into the C library.
        uint32_t bits = 0;
        std::memcpy(&bits, &rounded, sizeof bits);
        bits = std::fabs(approximation) > std::fabs(static_cast<double>(rounded)) ? bits + 1
                                                                                  : bits - 1;
        float neighbour = 0.0f;
        std::memcpy(&neighbour, &bits, sizeof neighbour);
        const double tie = (static_cast<double>(rounded) + static_cast<double>(neighbour)) / 2;
        if (std::fabs(approximation - tie) > bound) return rounded;
    }
    return exact();
}

// float(value / divisor), the quotient rounded to long double and then to
// float: the double quotient lies within 2^-52 of the exact one, the bound
// allows sixteen times that.
inline float QuotientAsFloat(long double value, long double divisor) {
    const double quotient = static_cast<double>(value) / static_cast<double>(divisor);
    return NearestFloat(quotient, std::fabs(quotient) * 0x1p-48,
                        [&] { return static_cast<float>(value / divisor); });
}

// Track units (or a sum or product of them) to scene units, stored as a float.
inline float TrackToScene(long double trackValue) {
    const long double divisor = kTrackUnitsPerMetre<float>;
    if constexpr (kQuickSceneFloats) return QuotientAsFloat(trackValue, divisor);
    return static_cast<float>(trackValue / divisor);
}

// A sum of track values to scene units: the double sum and the sum of its
// terms' sizes, each term with at most a few roundings in double (their
// error, with the division's, lies within 2^-50 of the sizes), and the long
// double computation of the same sum.
template <typename Exact>
inline float SumToScene(double sum, double sizes, const Exact& exact) {
    const double units = kTrackUnitsPerMetre<float>;
    return NearestFloat(sum / units, sizes / units * 0x1p-46,
                        [&] { return TrackToScene(exact()); });
}

// The one rounding that makes a track integer from a computed value: to single
// precision first, then to the nearest int32, ties to even. A value outside the
// int32 range gives INT32_MIN, the processor's "integer indefinite". Inline:
// every lap point of a build takes it.
inline int32_t RoundSingleToTrackInt(float single) {
    if (!(single >= -2147483648.0f && single < 2147483648.0f)) return INT32_MIN;
    // rint rounds as nearbyint does, ties to even, without saving and restoring
    // the floating-point environment: the same integer, several times faster.
    return static_cast<int32_t>(std::lrint(single));
}
inline int32_t RoundToTrackInt(long double value) {
    return RoundSingleToTrackInt(static_cast<float>(value));
}

// Scene units to track units: the product with 19685, then the rounding rule.
// A float's 24 bits times the 15 of 19685 are exact in double: Quick, the
// product is taken there.
inline int32_t SceneToTrack(float sceneValue) {
    if constexpr (kQuickSceneFloats) {
        return RoundSingleToTrackInt(
            static_cast<float>(static_cast<double>(sceneValue) * kTrackUnitsPerMetre<double>));
    }
    return RoundToTrackInt(static_cast<long double>(sceneValue) *
                           static_cast<long double>(kTrackUnitsPerMetre<float>));
}

}  // namespace virelap
