// The track check's figures in words: the digits of virelap-dump --check, the
// same in the window whatever its locale.
#include "geometry/join_figure_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace virelap {
namespace {

TEST(JoinFigureText, MetresAndDegreesOneDigitFinerThanTheTolerances) {
    struct Case {
        double value;
        std::string metres, degrees;
    };
    // The first value rounds up at four decimals and down at three, so each unit must round from
    // the full value.
    const Case cases[] = {
        {0.35249, "0.3525 m", "0.352 deg"},
        {-0.2, "-0.2000 m", "-0.200 deg"},
        {1.0, "1.0000 m", "1.000 deg"},
        // Rounded to zero, a figure reads as zero whatever its sign.
        {-0.00004, "0.0000 m", "0.000 deg"},
        {-179.9996, "-179.9996 m", "-180.000 deg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MetresText(c.value), c.metres) << c.value;
        EXPECT_EQ(DegreesText(c.value), c.degrees) << c.value;
    }
}

TEST(JoinFigureText, DecimalPointUnderADecimalCommaLocale) {
    // Copied into a string because a later setlocale call may overwrite the text the pointer
    // refers to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    const std::string metres = MetresText(1.5);
    const std::string degrees = DegreesText(-0.25);
    // Restored before the checks, so a failing one cannot leave the comma locale to other tests.
    // The skip above needs no restore, as a failed setlocale changes nothing.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(metres, "1.5000 m");
    EXPECT_EQ(degrees, "-0.250 deg");
}

TEST(JoinFigureText, AJoinInWordsNamesTheTracesOfItsLargestFigures) {
    JoinFigures join;
    join.From = 17;
    join.To = 18;
    join.FromKind = kKindStraight;
    join.ToKind = 2;
    join.Gap = 0.35249;
    join.Heading = -0.2;
    // Each pair is a trace's distance and height step. The two largest figures sit on different
    // traces, 1 and 2, so each text must find its own.
    join.Traces = {{0.1, 0.0}, {0.35, -0.00004}, {0.2, 0.002}};
    const JoinTexts texts = TextsOf(join);
    EXPECT_EQ(texts.Segments, "17/18");
    EXPECT_EQ(texts.Kinds, "straight/turn");
    EXPECT_EQ(texts.Gap, "0.3525 m");
    EXPECT_EQ(texts.Heading, "-0.200 deg");
    EXPECT_EQ(texts.TraceDistance, "0.3500 m (trace 1)");
    EXPECT_EQ(texts.HeightStep, "0.0020 m (trace 2)");

    // Without traces there is no index to name, so both texts are empty instead of showing a zero.
    join.Traces.clear();
    EXPECT_EQ(TextsOf(join).TraceDistance, "");
    EXPECT_EQ(TextsOf(join).HeightStep, "");
}

}  // namespace
}  // namespace virelap
