#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/units.h"

namespace virelap {
namespace {

constexpr int kShownMismatches = 10;
constexpr int kSampleSize = 40000;

bool SameBits(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// The angles whose sine or cosine is not exactly the library's, the first few
// of them shown; a one-ulp difference moves a rounded coordinate.
std::string LibraryMismatches(const std::vector<long double>& angles) {
    int64_t mismatches = 0;
    std::ostringstream shown;
    shown << std::hexfloat;
    for (long double x : angles) {
        long double s = 0.0L;
        long double c = 0.0L;
        sincosl(x, &s, &c);
        const SinCos got = SinCosOf(x);
        if (SameBits(got.Sin, s) && SameBits(got.Cos, c)) continue;
        if (++mismatches <= kShownMismatches) {
            shown << "\n  " << x << ": sin " << got.Sin << " vs " << s << ", cos " << got.Cos
                  << " vs " << c;
        }
    }
    if (mismatches == 0) return "";
    return std::to_string(mismatches) + " of " + std::to_string(angles.size()) + shown.str();
}

long double TurnAngleToRadians(int32_t v) {
    return DegreesToRadians(TurnAngleToDegrees(v));
}

int32_t Int32(std::mt19937& random) {
    return static_cast<int32_t>(random());
}

// Both angle scales at every multiple of 2^27 (11.25 degrees of heading, 22.5
// of turn angle), among them every point where the library changes quadrant
// or begins to reduce, and at the binary angles around each.
TEST(SinCosOf, GivesTheLibrarysBitsAtQuadrantBoundaries) {
    std::vector<long double> headings;
    std::vector<long double> turnAngles;
    for (int64_t k = -16; k < 16; ++k) {
        for (int64_t step = -64; step <= 64; ++step) {
            const auto v = static_cast<int32_t>(k * (int64_t{1} << 27) + step);
            headings.push_back(HeadingToRadians(v));
            turnAngles.push_back(TurnAngleToRadians(v));
        }
    }
    for (int32_t v : {INT32_MIN + 1, INT32_MAX, INT32_MAX - 1, 357913941, -123456789}) {
        headings.push_back(HeadingToRadians(v));
        turnAngles.push_back(TurnAngleToRadians(v));
    }
    EXPECT_EQ(LibraryMismatches(headings), "");
    EXPECT_EQ(LibraryMismatches(turnAngles), "");

    // A turn row's angle reaches -630 degrees: the extended values next to
    // each n pi/4, a few ulps either side, and some plain ones.
    const long double pi = std::numbers::pi_v<long double>;
    const long double inf = std::numeric_limits<long double>::infinity();
    std::vector<long double> radians = {0.0L,  -0.0L, 1e-30L, -1e-30L, 0.5L,
                                        -0.5L, 11.5L, -11.5L, 1e7L,    -1e7L};
    for (int n = -16; n <= 16; ++n) {
        long double up = n * pi / 4;
        long double down = up;
        radians.push_back(up);
        for (int ulp = 0; ulp < 8; ++ulp) {
            up = std::nextafter(up, inf);
            down = std::nextafter(down, -inf);
            radians.push_back(up);
            radians.push_back(down);
        }
        for (long double offset : {1e-12L, -1e-12L, 0.3L, -0.3L})
            radians.push_back(n * pi / 4 + offset);
    }
    EXPECT_EQ(LibraryMismatches(radians), "");
}

// A seeded sample of the angles a track produces: headings and turn angles,
// and the float a row stores of each, which the centre line reads back.
TEST(SinCosOf, GivesTheLibrarysBitsForHeadingsAndTurnAngles) {
    std::mt19937 random(20240614);
    std::vector<long double> headings;
    std::vector<long double> turnAngles;
    std::vector<long double> stored;
    for (int i = 0; i < kSampleSize; ++i) {
        headings.push_back(HeadingToRadians(Int32(random)));
        turnAngles.push_back(TurnAngleToRadians(Int32(random)));
        stored.push_back(static_cast<float>(headings.back()));
        stored.push_back(static_cast<float>(turnAngles.back()));
    }
    EXPECT_EQ(LibraryMismatches(headings), "");
    EXPECT_EQ(LibraryMismatches(turnAngles), "");
    EXPECT_EQ(LibraryMismatches(stored), "");
}

// The angles of a turn's rows: the start heading less 90 degrees, plus the
// part of the turn angle swept at a step point, or all of it at the end.
TEST(SinCosOf, GivesTheLibrarysBitsForTheAnglesOfTurnRows) {
    std::mt19937 random(1644239538);
    std::vector<long double> steps;
    std::vector<long double> ends;
    std::vector<long double> stored;
    for (int i = 0; i < kSampleSize; ++i) {
        const long double start = static_cast<long double>(HeadingToDegrees(Int32(random))) - 90;
        const long double sweep = TurnAngleToDegrees(Int32(random));
        const int32_t length = std::max<int32_t>(1, Int32(random) & 0x3fffffff);
        const auto along = static_cast<int32_t>(random() % static_cast<uint32_t>(length));
        steps.push_back(DegreesToRadians(start + sweep * along / length));
        ends.push_back(DegreesToRadians(start + sweep));
        stored.push_back(static_cast<float>(steps.back()));
    }
    EXPECT_EQ(LibraryMismatches(steps), "");
    EXPECT_EQ(LibraryMismatches(ends), "");
    EXPECT_EQ(LibraryMismatches(stored), "");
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
        long double s = 0.0L;
        long double c = 0.0L;
        sincosl(x, &s, &c);
        EXPECT_TRUE(SameBits(first[i].Sin, s)) << i;
        EXPECT_TRUE(SameBits(first[i].Cos, c)) << i;
        EXPECT_TRUE(SameBits(first[i].Sin, SinCosOf(x).Sin)) << i;
        EXPECT_TRUE(SameBits(first[i].Cos, SinCosOf(x).Cos)) << i;
    }
}

}  // namespace
}  // namespace virelap
