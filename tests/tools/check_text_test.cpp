/*
 * Checks the plain-text report of a track check, character by character, on figures made up by
 * hand. The tests go from the line of a single open join, through the whole report, to the summary
 * alone, so no track is loaded or measured.
 */
#include "tools/dump/check_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace virelap::dump {
namespace {

// The kinds are fixed, so each line made from this reads straight/turn. The caller sets open
// itself; it is not worked out from the figures.
JoinFigures Join(int32_t from, int32_t to, double gap, double heading,
                 std::vector<TraceAtJoin> traces, bool open) {
    JoinFigures join;
    join.From = from;
    join.To = to;
    join.FromKind = kKindStraight;
    join.ToKind = 2;
    join.Gap = gap;
    join.Heading = heading;
    join.Traces = std::move(traces);
    join.Open = open;
    return join;
}

TEST(CheckTextTest, AnOpenJoinNamesItsSegmentsKindsAndFigures) {
    // Trace 1 is worst on both counts, by size without sign. The gap 0.35249 rounds to 0.3525, and
    // the step -0.00004 to zero, printed without a minus.
    const JoinFigures join = Join(17, 18, 0.35249, -0.2, {{0.1, 0.0}, {0.35, -0.00004}}, true);
    EXPECT_EQ(OpenJoinLine(join),
              "17/18 straight/turn: gap 0.3525 m, heading -0.200 deg, trace distance 0.3500 m "
              "(trace 1), height step 0.0000 m (trace 1)");
}

TEST(CheckTextTest, WritesTheOpenJoinsThenTheSummary) {
    TrackCheck check;
    // The first join is closed and must leave no line. The last leads from segment 2 back to 0,
    // closing the circuit.
    check.Joins = {Join(0, 1, 0.0, 0.0, {{0.0, 0.0}}, false),
                   Join(1, 2, 1.0, 0.0, {{1.0, 0.0}}, true),
                   Join(2, 0, 0.0, 0.5, {{0.0, -0.0123}}, true)};
    // The count and the worst figures are set by hand and must agree with the joins above. The
    // height step keeps its sign, though its size decides.
    check.OpenCount = 2;
    check.Worst = {.Gap = WorstFigure{1.0, 1, 2},
                   .Heading = WorstFigure{0.5, 2, 0},
                   .TraceDistance = WorstFigure{1.0, 1, 2, 0},
                   .HeightStep = WorstFigure{-0.0123, 2, 0, 0}};
    std::ostringstream out;
    WriteCheckText(out, check);
    EXPECT_EQ(out.str(),
              "1/2 straight/turn: gap 1.0000 m, heading 0.000 deg, trace distance 1.0000 m "
              "(trace 0), height step 0.0000 m (trace 0)\n"
              "2/0 straight/turn: gap 0.0000 m, heading 0.500 deg, trace distance 0.0000 m "
              "(trace 0), height step -0.0123 m (trace 0)\n"
              "3 joins, 2 open; worst gap 1.0000 m at 1/2, worst heading 0.500 deg at 2/0, "
              "worst trace distance 1.0000 m at 1/2 (trace 0), worst height step -0.0123 m at "
              "2/0 (trace 0)\n");
}

TEST(CheckTextTest, SummariesOfSmallTracks) {
    // With no joins there is no worst figure, and the line ends after the counts.
    TrackCheck none;
    EXPECT_EQ(SummaryLine(none), "0 joins, 0 open");

    TrackCheck one;
    // A track of one segment joins itself, hence 0/0, and the noun is singular.
    one.Joins = {Join(0, 0, 0.0, 0.0, {}, false)};
    one.Worst.Gap = WorstFigure{0.0, 0, 0};
    one.Worst.Heading = WorstFigure{-0.00001, 0, 0};
    // Without traces there is no trace figure; a tiny negative reads as zero.
    EXPECT_EQ(SummaryLine(one),
              "1 join, 0 open; worst gap 0.0000 m at 0/0, worst heading 0.000 "
              "deg at 0/0");
}

}  // namespace
}  // namespace virelap::dump
