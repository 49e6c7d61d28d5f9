/*
 * Checks the conversions from track units to degrees and scene units, and the rounding on the way
 * back: through float to the nearest integer, ties to even, with INT32_MIN for what does not fit.
 */
#include "geometry/units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace virelap {
namespace {

TEST(AngleScales, HeadingAndTurnAngleToDegrees) {
    EXPECT_EQ(HeadingToDegrees(1 << 30), 90.0);
    EXPECT_EQ(HeadingToDegrees(INT32_MIN), -180.0);
    EXPECT_LT(HeadingToDegrees(INT32_MAX), 180.0);
    EXPECT_GT(HeadingToDegrees(INT32_MAX), 179.9999999);
    // A turn angle uses half as many units per degree: 2^29 is 90 degrees, where a heading needs
    // 2^30.
    EXPECT_EQ(TurnAngleToDegrees(1 << 29), 90.0);
    EXPECT_EQ(TurnAngleToDegrees(-(1 << 30)), -180.0);
}

TEST(Units, TrackToSceneIsExactForWholeSceneUnits) {
    EXPECT_EQ(TrackToScene(19685), 1.0f);
    EXPECT_EQ(TrackToScene(196850), 10.0f);
}

TEST(RoundingRule, SinglePrecisionThenNearestTiesToEven) {
    struct Case {
        long double in;
        int32_t out;
    };
    const Case cases[] = {
        {9842.5L, 9842},    {29527.5L, 29528}, {-2.5L, -2},
        {1.4999999987L, 2},  // rounds to 1.5f first, then to even
        {0.5L, 0},          {-0.5L, 0},        {3.0L, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToTrackInt(c.in), c.out) << (double)c.in;
    EXPECT_EQ(SceneToTrack(0.5f), 9842);
    EXPECT_EQ(SceneToTrack(1.5f), 29528);
}

TEST(RoundingRule, OutOfRangeAndNanGiveIntegerIndefinite) {
    EXPECT_EQ(RoundToTrackInt(3.0e9L), INT32_MIN);
    EXPECT_EQ(RoundToTrackInt(-3.0e9L), INT32_MIN);
    EXPECT_EQ(RoundToTrackInt(2147483647.0L), INT32_MIN);  // 2^31 as a float
    EXPECT_EQ(RoundToTrackInt(std::nanl("")), INT32_MIN);
    // This one is in range and is its own result, so the value alone does not tell it from a
    // failure.
    EXPECT_EQ(RoundToTrackInt(-2147483648.0L), INT32_MIN);
}

}  // namespace
}  // namespace virelap
