// The profiles' axes as both shells draw them: the distance axis through a
// script of wheel turns, drags, clicks and ranges; the value axes' bounds;
// the ticks.
#include "session/profile_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace virelap::testing {
namespace {

// Records 0 to records - 1, step metres apart.
ProfileTable Lap(int32_t records, double step) {
    // Fills only the step, records and distances, so the lap is (records - 1) * step long:
    // Lap(101, 0.1) ends at 10 m. A test that needs lines, traces or an extent sets them itself.
    ProfileTable table;
    table.StepMetres = step;
    for (int32_t k = 0; k < records; ++k) {
        table.Record.push_back(k);
        table.Distance.push_back(k * step);
    }
    return table;
}

// One step of the script: act runs first and must return answer, then the axis must reach from
// "from" to "to".
struct AxisStep {
    const char* what;
    std::function<bool(ProfileAxis&)> act;  // what it answers, if anything
    double from;
    double to;
    bool answer = false;
};

// Returns false, as Range and Fit do, because the call it wraps has no answer to check; that lets
// it serve as a step's act.
bool Wheel(ProfileAxis& axis, double at, int delta) {
    axis.Wheel(at, delta);
    return false;
}

bool Range(ProfileAxis& axis, double from, double to) {
    axis.SetRange(from, to);
    return false;
}

bool Fit(ProfileAxis& axis, const ProfileTable& table) {
    axis.Fit(table);
    return false;
}

TEST(ProfileAxisTest, TheDistanceAxisZoomsPansAndClicksWithinTheLap) {
    // 10 m in steps of 0.1 m: never narrower than 4 steps.
    const ProfileTable lap = Lap(101, 0.1);
    // A notch in scales the width by 0.8 about the anchor, a notch out by 1.25: about 5, [0, 10]
    // becomes [1, 9] and back. After 200 notches in, the low end has closed up on the anchor at 2
    // and the least width, 0.4, is laid on from there, giving [2, 2.4].
    const AxisStep steps[] = {
        {"before any table", [](ProfileAxis&) { return false; }, 0.0, 1.0},
        {"a table shows the whole lap", [&](ProfileAxis& a) { return Fit(a, lap); }, 0.0, 10.0},
        {"a notch toward the user zooms in about the anchor",
         [](ProfileAxis& a) { return Wheel(a, 5.0, -120); }, 1.0, 9.0},
        {"a notch away zooms out again, as the view does",
         [](ProfileAxis& a) { return Wheel(a, 5.0, 120); }, 0.0, 10.0},
        {"reversed, a notch away zooms in",
         [](ProfileAxis& a) {
             a.Wheel(5.0, 120, WheelDirection::AwayZoomsIn);
             return false;
         },
         1.0, 9.0},
        {"reversed, a notch toward zooms out",
         [](ProfileAxis& a) {
             a.Wheel(5.0, -120, WheelDirection::AwayZoomsIn);
             return false;
         },
         0.0, 10.0},
        {"an anchor off the axis zooms about its end",
         [](ProfileAxis& a) { return Wheel(a, -50.0, -120); }, 0.0, 8.0},
        {"many notches stop at four steps",
         [](ProfileAxis& a) { return Wheel(a, 2.0, -200 * 120); }, 2.0, 2.4},
        {"many notches out stop at the whole lap",
         [](ProfileAxis& a) { return Wheel(a, 2.0, 50 * 120); }, 0.0, 10.0},
        {"a range past the end keeps its width", [](ProfileAxis& a) { return Range(a, 8, 12); },
         6.0, 10.0},
        {"a range before the start keeps its width", [](ProfileAxis& a) { return Range(a, -3, 1); },
         0.0, 4.0},
        {"a range that is no number is the whole lap",
         [](ProfileAxis& a) { return Range(a, NAN, 2); }, 0.0, 10.0},
        {"zoomed to [2, 6]", [](ProfileAxis& a) { return Range(a, 2, 6); }, 2.0, 6.0},
        // The mouse over a plot 200 pixels wide: 0.02 m a pixel.
        {"a press moves nothing",
         [](ProfileAxis& a) {
             // Travel is counted from this press: one pixel right and one down is not yet a drag,
             // so the release is still a click. That release also ends the press, which is why the
             // next one answers false.
             a.Press(100, 50);
             return false;
         },
         2.0, 6.0},
        {"two pixels, across and down, are no drag",
         [](ProfileAxis& a) { return a.Move(101, 51, 200); }, 2.0, 6.0},
        {"the release is a click", [](ProfileAxis& a) { return a.Release(); }, 2.0, 6.0, true},
        {"a second release is none", [](ProfileAxis& a) { return a.Release(); }, 2.0, 6.0},
        {"a move without a press moves nothing", [](ProfileAxis& a) { return a.Move(0, 0, 200); },
         2.0, 6.0},
        {"three pixels drag the axis with the mouse",
         [](ProfileAxis& a) {
             // The first move that counts as a drag makes up all the travel since the press, 3
             // pixels or 0.06 m. The later move to 304 would lead to -2.08 and is held at 0 with
             // the width of 4 kept.
             a.Press(100, 50);
             return a.Move(103, 50, 200);
         },
         1.94, 5.94, true},
        {"then every pixel counts", [](ProfileAxis& a) { return a.Move(104, 50, 200); }, 1.92, 5.92,
         true},
        {"a drag past the start stops there", [](ProfileAxis& a) { return a.Move(304, 50, 200); },
         0.0, 4.0, true},
        {"a plot of no width moves nothing", [](ProfileAxis& a) { return a.Move(0, 50, 0); }, 0.0,
         4.0},
        {"the release after a drag is no click", [](ProfileAxis& a) { return a.Release(); }, 0.0,
         4.0},
        {"fine steps: never narrower than a millimetre",
         [](ProfileAxis& a) {
             // Four steps would be 0.4 mm here; the floor of one millimetre is the larger and
             // wins.
             Fit(a, Lap(101, 0.0001));
             return Wheel(a, 0.0, -50 * 120);
         },
         0.0, 0.001},
        {"a lap shorter than four steps is shown whole",
         [](ProfileAxis& a) {
             // The lap is 0.2 m long and four steps would be 0.4, so the zoom has nothing to
             // narrow.
             Fit(a, Lap(3, 0.1));
             return Wheel(a, 0.1, -120);
         },
         0.0, 0.2},
        {"a table without records spans 0 to 1",
         [](ProfileAxis& a) { return Fit(a, ProfileTable{}); }, 0.0, 1.0},
    };
    // One axis runs through all the steps, each starting from the range and the mouse state the
    // one before it left; adding or moving a step changes what the later ones see.
    ProfileAxis axis;
    for (const AxisStep& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.act(axis), step.answer);
        EXPECT_NEAR(axis.From(), step.from, 1e-9);
        EXPECT_NEAR(axis.To(), step.to, 1e-9);
    }
}

TEST(ProfileAxisTest, ValueAxesHoldEveryCurveWithAMargin) {
    // The records matter: traces count toward the bounds only when the table has some.
    ProfileTable table = Lap(3, 1.0);
    table.ExtentMin = -4.0;
    table.ExtentMax = 6.0;
    table.Lines[0].DLat = {0, 0, 0};  // the centre line: no lateral curve
    table.Lines[0].Height = {1, 2, 3};
    table.Lines[1].DLat = {-5, 0, 1};
    table.Lines[1].Height = {0, 0, 0};
    table.Traces = {{-7.0, false}, {7.0, true}};
    PreviousCurves moved;
    moved[0].DLat = {-100};  // the centre line's, not drawn
    moved[0].Height = {9};
    moved[2].DLat = {-17};
    moved[2].Height = {-1};

    const ProfileTable empty;
    struct Case {
        const char* what;
        AxisBounds bounds;
        double low;
        double high;
    };
    // The margin is 5 % of the span but at least 0.5. Lateral values run from -7 to 7, so 0.7 is
    // added at each end; with the previous -17 the span is 24 and the margin 1.2. Heights from 0
    // to 3 would get 0.15 and get 0.5 instead.
    const Case cases[] = {
        {"lateral: lines, traces and extent, 5 % beyond", LateralBounds(table, std::nullopt), -7.7,
         7.7},
        {"lateral with the previous lap lines", LateralBounds(table, moved), -18.2, 8.2},
        {"height: every line", HeightBounds(table, std::nullopt), -0.5, 3.5},
        {"height with every previous line", HeightBounds(table, moved), -1.5, 9.5},
        {"without records: the extent and half a metre", LateralBounds(empty, std::nullopt), -0.5,
         0.5},
        {"without heights: -1 to 1", HeightBounds(empty, std::nullopt), -1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.bounds.Low, c.low, 1e-9);
        EXPECT_NEAR(c.bounds.High, c.high, 1e-9);
    }
    // Traces of a track without records are not drawn and do not count.
    ProfileTable tracesAlone;
    tracesAlone.Traces = {{-9.0, false}};
    EXPECT_NEAR(LateralBounds(tracesAlone, std::nullopt).Low, -0.5, 1e-9);
}

TEST(ProfileAxisTest, TicksLieAtRoundNumbersAboutFiveAcross) {
    struct Case {
        double low;
        double high;
        double interval;
        int decimals;
        std::vector<double> values;
        std::vector<std::string> labels;
    };
    // The interval is the first of 1, 2 or 5 times a power of ten that is not below a fifth of the
    // span: 15.4 / 5 = 3.08 gives 5, 0.4 / 5 = 0.08 gives 0.1. Ticks are its multiples within the
    // axis, so 1234 to 5678 begins at 2000, and labels get as many decimals as the interval needs.
    const Case cases[] = {
        {0.0, 10.0, 2.0, 0, {0, 2, 4, 6, 8, 10}, {"0", "2", "4", "6", "8", "10"}},
        {-7.7, 7.7, 5.0, 0, {-5, 0, 5}, {"-5", "0", "5"}},
        {1.8, 2.2, 0.1, 1, {1.8, 1.9, 2.0, 2.1, 2.2}, {"1.8", "1.9", "2.0", "2.1", "2.2"}},
        {0.0, 0.0012, 0.0005, 4, {0, 0.0005, 0.001}, {"0.0000", "0.0005", "0.0010"}},
        {1234.0, 5678.0, 1000.0, 0, {2000, 3000, 4000, 5000}, {"2000", "3000", "4000", "5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        const std::optional<AxisTicks> ticks = TicksOf(c.low, c.high);
        ASSERT_TRUE(ticks);
        EXPECT_NEAR(ticks->Interval, c.interval, 1e-12);
        EXPECT_EQ(ticks->Decimals, c.decimals);
        const std::vector<double> values = TickValues(c.low, c.high, *ticks);
        // The loop below uses one index for the values and both expected lists, so the counts must
        // agree first.
        ASSERT_EQ(values.size(), c.values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.values[i], 1e-12) << i;
            EXPECT_EQ(TickLabel(values[i], *ticks), c.labels[i]) << i;
        }
    }
    // An axis without width, or without an end, has no ticks.
    EXPECT_FALSE(TicksOf(3.0, 3.0));
    EXPECT_FALSE(TicksOf(0.0, INFINITY));
    EXPECT_FALSE(TicksOf(NAN, 1.0));
}

}  // namespace
}  // namespace virelap::testing
