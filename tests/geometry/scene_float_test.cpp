// The quick scene coordinates (computed in double where that gives the same
// float) are the floats of the long double computations, to the last bit: on
// random values of every size the build meets, and on values at and next to
// the ties between two floats, where the double computation alone would round
// the other way. The build takes them where long double is binary128; they
// hold for any long double, so they are tested here too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "geometry/height_at_dlat.h"
#include "geometry/segment_rows.h"
#include "geometry/step_point_floats.h"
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
        const auto d = [](long double v) { return static_cast<double>(v); };
        auto factor = [&q] { return q; };
        EXPECT_EQ(Bits(row_detail::SceneSum<true>(a, p, d(p), d(q), 0.0, factor)),
                  Bits(row_detail::SceneSum<false>(a, p, d(p), d(q), 0.0, factor)));
        // The same sum a few long double steps from a tie between two floats.
        const float f = metres(random);
        const long double tie =
            (static_cast<long double>(f) + std::nextafter(f, INFINITY)) / 2 * kDivisor;
        long double near = (tie - a) / q;
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(Bits(row_detail::SceneSum<true>(a, near, d(near), d(q), 0.0, factor)),
                      Bits(row_detail::SceneSum<false>(a, near, d(near), d(q), 0.0, factor)));
            near = std::nextafter(near, INFINITY);
        }
        // The cosine of an angle taken in double, with its bound.
        const long double turn = angle(random);
        const AngleSinCos<true> quick(turn);
        const AngleSinCos<false> plain(turn);
        const double cosine = quick.InDouble().Cos;
        const double error = quick.InDouble().Error;
        auto exact = [&quick] { return quick.Exact().Cos; };
        auto plainCos = [&plain] { return plain.Exact().Cos; };
        near = (tie - a) / plain.Exact().Cos;
        for (const long double along : {p, near}) {
            EXPECT_EQ(Bits(row_detail::SceneSum<true>(a, along, d(along), cosine, error, exact)),
                      Bits(row_detail::SceneSum<false>(a, along, 0.0, 0.0, 0.0, plainCos)));
        }
    }
}

// A scene float f and the value midway to the next float up: where the
// double computation alone could round the other way.
long double TieAbove(float f) {
    return (static_cast<long double>(f) + std::nextafter(f, INFINITY)) / 2;
}

TEST(QuickRows, HoldNextToARightAngle) {
    // There the cosine is small and the angle's rounding to double weighs
    // most against it: a long way along, a sum next to a tie near zero.
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> along(1000000.0, 20000000.0);
    std::uniform_real_distribution<float> metres(-0.01f, 0.01f);
    for (int i = 0; i < 20000; ++i) {
        const long double p = along(random);
        long double turn = std::acos(TieAbove(metres(random)) * kDivisor / p);
        for (int step = 0; step < 3; ++step) {
            const AngleSinCos<true> quick(turn);
            const AngleSinCos<false> plain(turn);
            EXPECT_EQ(Bits(row_detail::SceneSum<true>(0, p, static_cast<double>(p),
                                                      quick.InDouble().Cos, quick.InDouble().Error,
                                                      [&quick] { return quick.Exact().Cos; })),
                      Bits(row_detail::SceneSum<false>(0, p, 0.0, 0.0, 0.0,
                                                       [&plain] { return plain.Exact().Cos; })));
            turn = std::nextafter(turn, INFINITY);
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

TEST(QuickHeights, AreTheFloatsOfTheLongDoubleInterpolation) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> dlat(-400000.0f, 400000.0f);
    std::uniform_real_distribution<float> height(-3000.0f, 3000.0f);
    auto expectSame = [](const TLinePoint& lower, const TLinePoint& upper, double d) {
        EXPECT_EQ(Bits(height_detail::InterpolateAsFloat<true>(lower, upper, d)),
                  Bits(height_detail::InterpolateAsFloat<false>(lower, upper, d)))
            << lower.DLat << " " << upper.DLat << " " << d;
    };
    for (int i = 0; i < 100000; ++i) {
        TLinePoint lower;
        TLinePoint upper;
        lower.DLat = std::round(dlat(random));
        upper.DLat = lower.DLat + std::round(std::fabs(dlat(random))) + 1;
        lower.Z = height(random);
        upper.Z = height(random);
        const double d = std::round(lower.DLat + (upper.DLat - lower.DLat) * (i % 7) / 6.0);
        expectSame(lower, upper, d);
        // A DLat (not a track integer, to come nearer) where the height lies
        // next to a tie between two floats, and a few doubles beyond it.
        const long double tie = TieAbove(height(random));
        const auto share = (tie - lower.Z) / (static_cast<long double>(upper.Z) - lower.Z);
        if (share > 0 && share < 1) {
            double near = static_cast<double>(lower.DLat + share * (upper.DLat - lower.DLat));
            for (int step = 0; step < 3; ++step) {
                expectSame(lower, upper, near);
                near = std::nextafter(near, INFINITY);
            }
        }
        // Halfway between a float and the next, the interpolation is a tie
        // itself; a track unit or two to either side of a wide pair, it lies
        // within a double's rounding of one.
        upper.Z = std::nextafter(lower.Z, INFINITY);
        lower.DLat = -0x1p28f;
        upper.DLat = 0x1p28f;
        for (double near : {-2.0, -1.0, 0.0, 1.0, 2.0}) expectSame(lower, upper, near);
    }
}

// The cosine of an angle as the quick floats take it (in double, with its
// bound, and the long double one when asked for) or as the plain ones do,
// handed to `use`.
template <bool Quick, typename Use>
float WithCosine(long double angle, const Use& use) {
    const AngleSinCos<Quick> a(angle);
    return use.template operator()<Quick>(a.InDouble().Cos, a.InDouble().Error,
                                          [&a] { return a.Exact().Cos; });
}

TEST(QuickStepPoints, AreTheFloatsOfTheLongDoubleComputations) {
    std::mt19937_64 random(13);
    std::uniform_int_distribution<int32_t> place(-40000000, 40000000);
    std::uniform_int_distribution<int32_t> radius(-4000000, 4000000);
    std::uniform_real_distribution<double> angle(-3.2, 3.2);
    std::uniform_real_distribution<float> metres(-2000.0f, 2000.0f);
    std::uniform_real_distribution<float> side(-40.0f, 40.0f);
    using namespace step_detail;
    // Each computation of a cosine, and the cosine that gives a tie t.
    struct Case {
        const char* name;
        std::function<float(bool, long double)> at;    // quick or not, at an angle
        std::function<long double(long double)> near;  // the cosine that gives the tie
    };
    for (int i = 0; i < 20000; ++i) {
        const int32_t r = radius(random);
        const int32_t c = place(random);
        const int32_t cy = place(random);
        const float point = metres(random);
        const float e = side(random);
        const int32_t dlat = radius(random);
        const ScaledArc arc = ScaleArc<true>(r, c, cy);
        const long double tie = TieAbove(metres(random));
        auto both = [](const auto& use) {
            return [use](bool quick, long double a) {
                return quick ? WithCosine<true>(a, use) : WithCosine<false>(a, use);
            };
        };
        const Case cases[] = {
            {"turn centre", both([&]<bool Q>(double q, double error, const auto& exact) {
                 return TurnCentre<Q>(r, q, error, exact, c);
             }),
             [&](long double t) { return (t * kScale - c) / r; }},
            {"straight centre", both([&]<bool Q>(double q, double error, const auto& exact) {
                 return StraightCentre<Q>(point, dlat, q, error, exact);
             }),
             [&](long double t) { return (t - point) * kScale / dlat; }},
            {"turn lap point", both([&]<bool Q>(double q, double error, const auto& exact) {
                 return TurnLapPoint<Q>(arc, arc.X, arc.QuickX, e, q, error, exact);
             }),
             [&](long double t) { return (t - arc.X) / (arc.Radius - e); }},
            {"straight lap point", both([&]<bool Q>(double q, double error, const auto& exact) {
                 return StraightLapPoint<Q>(point, q, error, exact, e);
             }),
             [&](long double t) { return (t - point) / e; }},
        };
        for (const Case& one : cases) {
            long double a = angle(random);
            EXPECT_EQ(Bits(one.at(true, a)), Bits(one.at(false, a))) << one.name;
            const long double q = one.near(tie);
            if (!(std::fabs(q) <= 1.0L)) continue;  // no angle gives this tie
            a = std::acos(q);
            for (int step = 0; step < 3; ++step) {
                EXPECT_EQ(Bits(one.at(true, a)), Bits(one.at(false, a))) << one.name;
                a = std::nextafter(a, INFINITY);
            }
        }
    }
}

TEST(QuickSceneToTrack, TheDoubleProductIsTheLongDoubleOne) {
    std::mt19937 random(17);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 100000; ++i) {
        const uint32_t pattern = bits(random);
        float f = 0.0f;
        std::memcpy(&f, &pattern, sizeof f);
        if (std::isnan(f)) continue;
        const long double wide = static_cast<long double>(f) * kDivisor;
        EXPECT_EQ(static_cast<long double>(static_cast<double>(f) * kTrackUnitsPerMetre<double>),
                  wide);
    }
}

}  // namespace
}  // namespace virelap
