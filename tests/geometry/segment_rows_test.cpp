/*
 * Checks which rows a segment yields around one step point and where each row lies. Headers and
 * records are built by hand, a frame is computed from the header for the row's place, and the
 * trace row functions combine that frame with one trace to give scene coordinates. Many lengths
 * are multiples of 19685, the track units in one scene unit, so the expected coordinates stay
 * small numbers.
 */
#include "geometry/segment_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace virelap {
namespace {

TSegmentHeader Header(int32_t start, int32_t length) {
    TSegmentHeader h;
    h.Start = start;
    h.Length = length;
    return h;
}

// With E = S + L, a start row needs P - step < S < P, a step row S <= P < E, and an end row E < P
// + step. S = 900 gives no start row because the step at 900 already had its step row there, and E
// = 1100 is left to the next step.
TEST(TestRows, StartStepAndEndAtSegmentBoundaries) {
    struct Case {
        const char* name;
        int32_t S, L, P;
        bool start, step, end;
    };
    const int32_t step = 100;
    // In the last case 900 + INT32_MAX wraps to -2147482749, which lies below P, so the step test
    // fails and the end test holds.
    const Case cases[] = {
        {"step point on the start", 1000, 500, 1000, false, true, false},
        {"begins inside the step", 950, 500, 1000, true, true, false},
        {"shorter than a step", 950, 80, 1000, true, true, true},
        {"ends one step after the point", 700, 400, 1000, false, true, false},
        {"last step point", 700, 350, 1000, false, true, true},
        {"begins after the point", 1001, 500, 1000, false, false, false},
        {"begins a whole step before", 900, 500, 1000, false, true, false},
        // The walk has left a segment that ends on the step point; only the end test holds.
        {"ends on the point", 500, 500, 1000, false, false, true},
        {"end wraps negative", 900, INT32_MAX, 1000, false, false, true},
    };
    for (const Case& c : cases) {
        const RowTests t = TestRows(Header(c.S, c.L), step, c.P);
        EXPECT_EQ(t.Start, c.start) << c.name;
        EXPECT_EQ(t.Step, c.step) << c.name;
        EXPECT_EQ(t.End, c.end) << c.name;
        EXPECT_EQ(t.Count(), int{c.start} + int{c.step} + int{c.end}) << c.name;
    }
}

TEST(StepPoint, WrapsLikeTheTrackArithmetic) {
    EXPECT_EQ(StepPoint(400, 2500), 1000000);
    // The product is 2^31, one more than INT32_MAX, and must wrap.
    EXPECT_EQ(StepPoint(2, 1 << 30), INT32_MIN);
}

// Starts one scene unit along the track and is four long. Trace 1 begins at (10, 20) with the
// height t^3 - 2t^2 + 3t + 4, t running from 0 to 1 over the segment.
TSegmentRecord Straight(int32_t heading) {
    TSegmentRecord s;
    s.Header = Header(19685, 4 * 19685);
    s.Header.Kind = kKindStraight;
    s.Header.Heading = heading;
    s.Traces[1] = {19685, -2 * 19685, 3 * 19685, 4 * 19685, 0, 0, 10 * 19685, 20 * 19685};
    return s;
}

TEST(StraightTraceRow, StartStepAndEndRows) {
    const TSegmentRecord s = Straight(0);
    const TLinePoint start =
        StraightTraceRow(s, 1, 4921, StraightRowFrame(s.Header, RowPlace::Start, 0));
    EXPECT_EQ(start.X, 10.0f);
    EXPECT_EQ(start.Y, 20.0f);
    EXPECT_EQ(start.Z, 4.0f);  // C0
    EXPECT_EQ(start.Dist, 19685);
    EXPECT_EQ(start.DLat, 4921.0f);  // track units, not scaled
    EXPECT_EQ(start.Heading, 0.0f);

    // Two units along a length of four is t = 0.5, so Z = 0.125 - 0.5 + 1.5 + 4 = 5.125.
    const TLinePoint half =
        StraightTraceRow(s, 1, 4921, StraightRowFrame(s.Header, RowPlace::Step, 2 * 19685));
    EXPECT_FLOAT_EQ(half.X, 12.0f);
    EXPECT_EQ(half.Y, 20.0f);
    EXPECT_FLOAT_EQ(half.Z, 1.0f / 8 - 2.0f / 4 + 3.0f / 2 + 4.0f);
    EXPECT_EQ(half.Dist, 3 * 19685);

    // An end row takes the whole length from the header, so the distance of 0 passed here plays no
    // part: X = 10 + 4.
    const TLinePoint end =
        StraightTraceRow(s, 1, 4921, StraightRowFrame(s.Header, RowPlace::End, 0));
    EXPECT_FLOAT_EQ(end.X, 14.0f);
    EXPECT_FLOAT_EQ(end.Z, 1.0f - 2.0f + 3.0f + 4.0f);
    EXPECT_EQ(end.Dist, 5 * 19685);
}

TEST(StraightTraceRow, HeadingOfNinetyDegreesRunsAlongY) {
    const TSegmentRecord s = Straight(1 << 30);
    const TLinePoint row =
        StraightTraceRow(s, 1, 0, StraightRowFrame(s.Header, RowPlace::Step, 19685));
    EXPECT_FLOAT_EQ(row.X, 10.0f);
    EXPECT_FLOAT_EQ(row.Y, 21.0f);
    EXPECT_FLOAT_EQ(row.Heading, static_cast<float>(std::numbers::pi / 2));
}

// A turn's rows lie at centre + radius * (cos a, sin a), where a is the start heading less 90
// degrees plus the part of the turn swept; the row's Heading holds a. 90 degrees is 2^29 as a turn
// angle but 2^30 as a heading.
TEST(TurnTraceRow, QuarterTurnFromHeadingZero) {
    constexpr int32_t R = 5 * 19685;
    TSegmentRecord s;
    s.Header = Header(0, 1000);
    s.Header.TurnAngle = 1 << 29;  // 90 degrees
    s.Traces[0].X = R;
    const TLinePoint start = TurnTraceRow(s, 0, 0, TurnRowFrame(s.Header, RowPlace::Start, 0));
    // The cosine of a rounded -pi/2 is not exactly zero, so this needs an absolute bound.
    EXPECT_NEAR(start.X, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(start.Y, -5.0f);
    EXPECT_FLOAT_EQ(start.Heading, static_cast<float>(-std::numbers::pi / 2));

    const RowFrame half = TurnRowFrame(s.Header, RowPlace::Step, 500);
    EXPECT_FLOAT_EQ(half.Heading, static_cast<float>(-std::numbers::pi / 4));
    const TLinePoint mid = TurnTraceRow(s, 0, 0, half);
    EXPECT_FLOAT_EQ(mid.X, static_cast<float>(5 * std::numbers::sqrt2 / 2));
    EXPECT_FLOAT_EQ(mid.Y, static_cast<float>(-5 * std::numbers::sqrt2 / 2));
    EXPECT_EQ(mid.Dist, 500);

    // At the end a = -90 + 90 = 0, so the row lies at X = 2 + 5 and Y = -3.
    s.Header.CenterX = 2 * 19685;
    s.Header.CenterY = -3 * 19685;
    const TLinePoint end = TurnTraceRow(s, 0, 0, TurnRowFrame(s.Header, RowPlace::End, 0));
    EXPECT_FLOAT_EQ(end.X, 7.0f);
    EXPECT_NEAR(end.Y, -3.0f, 1e-6f);
    EXPECT_NEAR(end.Heading, 0.0f, 1e-7f);
    EXPECT_EQ(end.Dist, 1000);
}

TEST(TurnTraceRow, NegativeTurnAngleRunsBelowTheStartAngle) {
    TSegmentRecord s;
    s.Header = Header(0, 1000);
    s.Header.Heading = 1 << 30;       // 90 degrees: start angle 0
    s.Header.TurnAngle = -(1 << 29);  // -90 degrees
    s.Traces[0].X = -19685;           // a right turn's radius is negative
    const TLinePoint start = TurnTraceRow(s, 0, 0, TurnRowFrame(s.Header, RowPlace::Start, 0));
    EXPECT_FLOAT_EQ(start.X, -1.0f);
    // A quarter of -90 degrees is -22.5, or -pi/8.
    const RowFrame quarter = TurnRowFrame(s.Header, RowPlace::Step, 250);
    EXPECT_FLOAT_EQ(quarter.Heading, static_cast<float>(-std::numbers::pi / 8));
    // At a = -90 degrees the negative radius flips the point: Y = -1 * sin(-90) = 1.
    const TLinePoint end = TurnTraceRow(s, 0, 0, TurnRowFrame(s.Header, RowPlace::End, 0));
    EXPECT_NEAR(end.X, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(end.Y, 1.0f);
    EXPECT_FLOAT_EQ(end.Heading, static_cast<float>(-std::numbers::pi / 2));
}

}  // namespace
}  // namespace virelap
