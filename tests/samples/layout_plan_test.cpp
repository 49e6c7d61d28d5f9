// A sketched layout becomes a closed circuit, or is refused.
#include "tools/make_sample/layout_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/make_sample/join_check.h"
#include "tools/make_sample/track_build.h"

namespace virelap::sample {
namespace {

// Only the elements vary between tests; the other settings stay fixed. The 777 records return as
// the divisor of the track length and as the size of a lap's DLat below.
CircuitLayout Sketch(std::vector<LayoutElement> elements) {
    CircuitLayout c;
    c.Name = "sketch";
    c.FileStem = "SKETCH";
    c.Elements = std::move(elements);
    c.TraceDLats = {-8.0, 0.0, 8.0};
    c.HalfWidth = 5.0;
    c.Hills = {{3.0, 2, 0.0}};
    c.BankPerCurvature = 3.0;
    c.RecordCount = 777;
    return c;
}

TEST(PlanFromLayout, ClosesARoughSketch) {
    // Opposite straights differ by 10 and 15 metres: the sketch is open by
    // that much until three straights take up the gap.
    const CircuitLayout sketch = Sketch({Straight(300), Arc(40, 90), Straight(180), Arc(40, 90),
                                         Straight(310), Arc(40, 90), Straight(165), Arc(40, 90)});
    const TrackPlan plan = PlanFromLayout(sketch);
    const BuiltTrack built = BuildTrack(plan);  // throws if it does not close
    const JoinGaps worst = WorstJoins(SegmentsOf(built.Trk), built.Trk.TraceCount);
    EXPECT_LE(worst.Distance, 2.0L);
    EXPECT_LT(worst.Heading, 1e-9L);  // the turns add up to one lap exactly
    EXPECT_EQ(worst.Height, 0);

    // A lap must divide into whole steps, so the length that closing gives still has to be a
    // multiple of 777.
    EXPECT_EQ(built.Trk.TrackLength % sketch.RecordCount, 0);
    // The straights add up to 955 m and the four 90 degree turns make one full circle of radius
    // 40, about 251.3 m. At 19685 units to the metre, the 2 percent tolerance allows about 24 m
    // for the straights to change while closing.
    const long double sketched =
        (300 + 180 + 310 + 165 + 2 * std::numbers::pi_v<long double> * 40) * 19685.0L;
    EXPECT_NEAR(built.Trk.TrackLength, sketched, 0.02L * sketched);
    for (const Piece& p : plan.Pieces) {
        if (p.Straight) {
            EXPECT_LE(p.Length, MetresToTrack(sketch.MaxStraightPiece));
        } else {
            // TurnAngle counts a full circle as 2^31, so 536870912 is 90 degrees. The absolute
            // value lets one limit serve both turning directions, and the small addition absorbs
            // rounding to whole angle units.
            EXPECT_LE(std::abs(p.TurnAngle) * 360.0 / 2147483648.0, sketch.MaxArcPiece + 1e-6);
        }
    }
    EXPECT_EQ(built.Laps[0].DLat.size(), 777u);
}

TEST(PlanFromLayout, RefusesALayoutThatCannotClose) {
    struct Case {
        const char* layout;
        std::vector<LayoutElement> elements;
        const char* why;
    };
    // The first case turns 90 + 90 + 80 + 90 = 350 degrees. The second already closes, so its
    // refusal rests on the count of straights. In the last, closing needs the second straight 20 m
    // longer than the first and the third 20 m long, while all three are sketched at 10.
    const Case cases[] = {
        {"turns 350 degrees",
         {Straight(300), Arc(40, 90), Straight(180), Arc(40, 90), Straight(310), Arc(40, 80),
          Straight(165), Arc(40, 90)},
         "turns 350"},
        {"two straights",
         {Straight(300), Arc(40, 180), Straight(300), Arc(40, 180)},
         "three straights"},
        {"begins in a turn",
         {Arc(40, 180), Straight(300), Arc(40, 180), Straight(300)},
         "main straight"},
        {"needs a straight shorter than nothing",
         {Straight(10), Arc(40, 180), Straight(10), Arc(20, 90), Straight(10), Arc(40, 90)},
         "straight empty"},
    };
    for (const Case& c : cases) {
        try {
            PlanFromLayout(Sketch(c.elements));
            // Reached only when the plan did not throw. An exception of another type passes the
            // handler and fails the test through the framework.
            ADD_FAILURE() << c.layout << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.why)) << c.layout;
        }
    }
}

}  // namespace
}  // namespace virelap::sample
