#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/units.h"

namespace virelap {
namespace {

// The quadrant reduction must agree with the library's exact reduction to
// the last bits of extended precision, near every quadrant boundary too.
TEST(SinCosOf, AgreesWithTheLibraryAcrossQuadrants) {
    const long double pi = std::numbers::pi_v<long double>;
    std::vector<long double> angles = {0.0L, 1e-30L, -1e-30L, 0.5L, -0.5L, 11.5L, -11.5L, 1e7L};
    for (int n = -16; n <= 16; ++n) {
        for (long double offset : {0.0L, 1e-12L, -1e-12L, 0.3L, -0.3L, pi / 4}) {
            angles.push_back(n * pi / 4 + offset);
        }
    }
    for (int32_t heading : {0, 1 << 30, INT32_MIN, INT32_MAX, 357913941, -123456789}) {
        angles.push_back(HeadingToRadians(heading));
    }
    for (long double x : angles) {
        const SinCos sc = SinCosOf(x);
        EXPECT_NEAR(static_cast<double>(sc.Sin - std::sin(x)), 0.0, 5e-19)
            << static_cast<double>(x);
        EXPECT_NEAR(static_cast<double>(sc.Cos - std::cos(x)), 0.0, 5e-19)
            << static_cast<double>(x);
    }
    EXPECT_EQ(SinCosOf(0.0L).Sin, 0.0L);
    EXPECT_EQ(SinCosOf(0.0L).Cos, 1.0L);
}

TEST(SinCosOf, KeepsTheRoundingOfASidewaysMove) {
    // 3 sin h = 1.4999999987: single precision makes it 1.5, ties to even 2.
    EXPECT_EQ(RoundToTrackInt(3 * SinCosOf(HeadingToRadians(357913941)).Sin), 2);
    EXPECT_EQ(RoundToTrackInt(3 * SinCosOf(HeadingToRadians(357913941)).Cos), 3);
}

// The angles asked for again and again are remembered; an angle asked for
// between them, or a zero of the other sign, must still get its own result.
TEST(SinCosOf, RememberedAnglesGiveTheSameAsAFreshOne) {
    const std::vector<long double> angles = {0.5L, 0.5L, -0.0L, 0.0L, -0.0L,
                                             2.0L, 0.5L, 3.0L,  2.0L};
    std::vector<SinCos> first;
    for (long double x : angles) first.push_back(SinCosOf(x));
    for (size_t i = 0; i < angles.size(); ++i) {
        const long double x = angles[i];
        EXPECT_NEAR(static_cast<double>(first[i].Sin - std::sin(x)), 0.0, 5e-19) << i;
        EXPECT_EQ(std::signbit(first[i].Sin), std::signbit(x)) << i;
        EXPECT_EQ(first[i].Sin, SinCosOf(x).Sin) << i;
        EXPECT_EQ(first[i].Cos, SinCosOf(x).Cos) << i;
    }
}

}  // namespace
}  // namespace virelap
