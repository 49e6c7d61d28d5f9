// The quick quotient of the scene's coordinates gives the float of the long
// double division, to the last bit: on random values of every size the
// build meets, and on quotients at and next to the ties between two floats,
// where a double division alone would round the other way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "geometry/units.h"

namespace virelap {
namespace {

constexpr long double kDivisor = TrackUnitsPerSceneUnit;

void ExpectSame(long double value) {
    const float expected = static_cast<float>(value / kDivisor);
    const float got = QuotientAsFloat(value, kDivisor);
    uint32_t a = 0;
    uint32_t b = 0;
    std::memcpy(&a, &expected, sizeof a);
    std::memcpy(&b, &got, sizeof b);
    EXPECT_EQ(a, b) << static_cast<double>(value);
}

TEST(QuotientAsFloat, IsTheFloatOfTheLongDoubleDivision) {
    std::mt19937_64 random(20260101);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-80, 80);
    for (int i = 0; i < 200000; ++i) {
        const long double value =
            std::ldexp(static_cast<long double>(mantissa(random)), exponent(random)) +
            std::ldexp(static_cast<long double>(mantissa(random)), -70);
        ExpectSame(value);
    }
    for (long double value : {0.0L, -0.0L, 1.0L, -19685.0L, 19685.0L * 0x1p100L, 0x1p-140L,
                              static_cast<long double>(INFINITY), static_cast<long double>(NAN)}) {
        ExpectSame(value);
    }
}

TEST(QuotientAsFloat, RoundsTiesAndNearTiesAsTheLongDoubleDivision) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> metres(-5000.0f, 5000.0f);
    for (int i = 0; i < 20000; ++i) {
        const float f = metres(random);
        const float next = std::nextafter(f, INFINITY);
        const long double tie = (static_cast<long double>(f) + next) / 2 * kDivisor;
        // The tie itself, and values a few long double steps either side.
        long double below = tie;
        long double above = tie;
        ExpectSame(tie);
        for (int step = 0; step < 4; ++step) {
            below = std::nextafter(below, -INFINITY);
            above = std::nextafter(above, INFINITY);
            ExpectSame(below);
            ExpectSame(above);
        }
    }
}

}  // namespace
}  // namespace virelap
