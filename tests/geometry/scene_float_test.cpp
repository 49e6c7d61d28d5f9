// The quick scene coordinates (computed in double where that gives the same
// float) are the floats of the long double computations, to the last bit: on
// random values of every size the build meets, and on values at and next to
// the ties between two floats, where the double computation alone would round
// the other way. The build takes them where long double is binary128; they
// hold for any long double, so they are tested here too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "geometry/segment_rows.h"
#include "geometry/units.h"

namespace virelap {
namespace {

constexpr long double kDivisor = kTrackUnitsPerMetre<float>;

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

uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(QuickRows, XAndYAreTheFloatsOfTheLongDoubleSum) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int32_t> place(-40000000, 40000000);
    std::uniform_real_distribution<double> along(0.0, 20000000.0);
    std::uniform_real_distribution<double> angle(-3.2, 3.2);
    std::uniform_real_distribution<float> metres(-2000.0f, 2000.0f);
    for (int i = 0; i < 100000; ++i) {
        const int32_t a = place(random);
        const long double p = along(random);
        const long double q = std::cos(static_cast<long double>(angle(random)));
        EXPECT_EQ(Bits(row_detail::SceneSum<true>(a, p, q)),
                  Bits(row_detail::SceneSum<false>(a, p, q)));
        // The same sum a few long double steps from a tie between two floats.
        const float f = metres(random);
        const long double tie =
            (static_cast<long double>(f) + std::nextafter(f, INFINITY)) / 2 * kDivisor;
        long double near = (tie - a) / q;
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(Bits(row_detail::SceneSum<true>(a, near, q)),
                      Bits(row_detail::SceneSum<false>(a, near, q)));
            near = std::nextafter(near, INFINITY);
        }
    }
}

TEST(QuickRows, HeightIsTheFloatOfTheLongDoubleCubic) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int32_t> coefficient(-2000000, 2000000);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (int i = 0; i < 100000; ++i) {
        const TTraceRecord r{coefficient(random), coefficient(random), coefficient(random),
                             coefficient(random)};
        const double t = fraction(random);
        EXPECT_EQ(Bits(row_detail::SceneHeight<true>(r, t)),
                  Bits(row_detail::SceneHeight<false>(r, t)));
    }
}

}  // namespace
}  // namespace virelap
