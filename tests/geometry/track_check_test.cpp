/*
 * Checks CheckJoins, which measures how well each segment's end meets the next segment's start,
 * the last one meeting the first. Most tests take a closed circuit from the writer, damage chosen
 * fields and run it through Check, which first rebuilds the reader's tables from the writer's flat
 * lists. The results are then compared as join names such as "1/2" and as gaps, headings, trace
 * distances and height steps in metres and degrees. The heading tests and the empty track skip the
 * writer and hand tables to CheckJoins directly. Each test builds its own circuit, so a fault
 * never carries over into another test.
 */
#include "geometry/track_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/check_circuit.h"

namespace virelap {
namespace {

using testing::ClosedCircuit;
using testing::kFirstStraight;
using testing::kFirstTurn;
using testing::kLastStraight;
using testing::kOneMetre;
using testing::kSecondTurn;
using testing::TurnAngleUnits;

// The tables as the reader leaves them: the header and each segment with its
// trace records.
struct Tables {
    TTrkHeader Header;
    std::vector<TSegmentRecord> Segments;
};
// Turns the writer's layout into the reader's. The writer keeps the trace records of all segments
// in one list, while a TSegmentRecord carries its own.
Tables TablesOf(const writer::TrkFile& trk) {
    Tables tables;
    tables.Header.TrackLength = trk.TrackLength;
    tables.Header.TraceCount = trk.TraceCount;
    tables.Header.SegmentCount = trk.SegmentCount;
    std::copy(trk.TraceDLat.begin(), trk.TraceDLat.end(), tables.Header.TraceDLat.begin());
    for (const TSegmentHeader& header : trk.SegmentHeaders) {
        TSegmentRecord segment;
        segment.Header = header;
        // Trace j of a segment lies at FirstTrace + j, so a segment's records have to be
        // consecutive and in trace order. With three traces and FirstTrace 6, records 6, 7 and 8
        // are copied.
        for (int32_t j = 0; j < trk.TraceCount; ++j) {
            segment.Traces[static_cast<size_t>(j)] =
                trk.Traces[static_cast<size_t>(header.FirstTrace + j)];
        }
        tables.Segments.push_back(segment);
    }
    return tables;
}

// Leaving the tolerances out takes the defaults of JoinTolerances, and the cases of 19 and 20
// track units below depend on these.
TrackCheck Check(const writer::TrkFile& trk, const JoinTolerances& tolerances = {}) {
    const Tables tables = TablesOf(trk);
    return CheckJoins(tables.Header, tables.Segments, tolerances);
}

// Names the open joins in the order of check.Joins. Comparing the whole list fails on a join
// wrongly open as well as on one wrongly closed.
std::vector<std::string> OpenJoins(const TrackCheck& check) {
    std::vector<std::string> open;
    for (const JoinFigures& join : check.Joins) {
        if (join.Open) open.push_back(std::to_string(join.From) + "/" + std::to_string(join.To));
    }
    return open;
}

// Gives a reference into trk, so a fault can change the record in place. The trace counts from 0
// within its segment, and the lookup goes through FirstTrace as TablesOf does. A fault has to be
// written before Check runs, because Check works on copies.
TTraceRecord& TraceOf(writer::TrkFile& trk, int segment, int trace) {
    const auto s = static_cast<size_t>(segment);
    return trk.Traces[static_cast<size_t>(trk.SegmentHeaders[s].FirstTrace + trace)];
}

// The last pair, 3 to 0, is the closure of the lap, so four segments give four joins and not
// three.
TEST(CheckJoinsTest, EveryJoinOfTheClosedCircuitIsClosed) {
    const TrackCheck check = Check(ClosedCircuit());
    ASSERT_EQ(check.Joins.size(), 4u);
    EXPECT_EQ(check.OpenCount, 0);
    EXPECT_EQ(OpenJoins(check), std::vector<std::string>{});
    const std::vector<std::pair<int, int>> pairs = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(check.Joins[i].From, pairs[i].first);
        EXPECT_EQ(check.Joins[i].To, pairs[i].second);
        EXPECT_EQ(check.Joins[i].Traces.size(), 3u);
    }
    EXPECT_EQ(check.Joins[0].FromKind, 2);
    EXPECT_EQ(check.Joins[0].ToKind, kKindStraight);
    const WorstFigures& worst = check.Worst;
    // A worst figure can be unset, so all four are tested before they are dereferenced; ASSERT
    // ends the test here if one is missing.
    ASSERT_TRUE(worst.Gap && worst.Heading && worst.TraceDistance && worst.HeightStep);
    EXPECT_EQ(worst.Gap->Value, 0.0);
    EXPECT_LT(std::abs(worst.Heading->Value), 0.001);
    EXPECT_LT(worst.TraceDistance->Value, 0.0002);
    EXPECT_EQ(worst.HeightStep->Value, 0.0);
}

// One fault and what it must open. The gap and heading are compared only if a join is expected to
// open; left at 0, they state that the join opens through its traces alone.
struct FaultCase {
    std::string name;
    std::function<void(writer::TrkFile&)> fault;
    // In join order, since the lists are compared element by element: "2/3" comes before "3/0".
    std::vector<std::string> openJoins;
    double gap = 0.0;      // at the first open join
    double heading = 0.0;  // likewise
};
// GoogleTest finds this overload by the argument's namespace and prints the name in place of the
// object's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckJoinsFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckJoinsFaultTest, OpensExactlyTheJoinsAtTheFault) {
    const FaultCase& c = GetParam();
    writer::TrkFile trk = ClosedCircuit();
    c.fault(trk);
    const TrackCheck check = Check(trk);
    ASSERT_EQ(OpenJoins(check), c.openJoins);
    EXPECT_EQ(check.OpenCount, static_cast<int32_t>(c.openJoins.size()));
    if (c.openJoins.empty()) return;
    // The ASSERT above and the early return guarantee at least one open join here, so the iterator
    // can be dereferenced.
    const auto first = std::find_if(check.Joins.begin(), check.Joins.end(),
                                    [](const JoinFigures& join) { return join.Open; });
    EXPECT_NEAR(first->Gap, c.gap, 1e-9);
    // The circuit's rounded turns leave the lap's heading 0.00005 degrees off.
    EXPECT_NEAR(first->Heading, c.heading, 1e-4);
}

// The names become part of the test names, so each has to be unique within the suite and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckJoinsFaultTest,
    ::testing::Values(
        // A straight one metre too long runs a metre past the next start, each
        // of its traces too; at the last straight that is the lap's closure.
        FaultCase{
            "StraightOneMetreLonger",
            [](writer::TrkFile& trk) { trk.SegmentHeaders[kFirstStraight].Length += kOneMetre; },
            {"1/2"},
            1.0},
        FaultCase{
            "LastStraightOneMetreLonger",
            [](writer::TrkFile& trk) { trk.SegmentHeaders[kLastStraight].Length += kOneMetre; },
            {"3/0"},
            1.0},
        // The track's length is what the last segment has to reach.
        FaultCase{"TrackLengthOneMetreShort",
                  [](writer::TrkFile& trk) { trk.TrackLength -= kOneMetre; },
                  {"3/0"},
                  1.0},
        FaultCase{"TurnHalfADegreeFurther",
                  [](writer::TrkFile& trk) {
                      // Only the end heading of the turn changes. The next straight stores its own
                      // heading, so the error stays at 2/3 and does not travel on round the lap,
                      // and the unchanged length keeps the gap at 0.
                      trk.SegmentHeaders[kSecondTurn].TurnAngle += TurnAngleUnits(0.5);
                  },
                  {"2/3"},
                  0.0,
                  0.5},
        // 19 track units are 0.97 mm, within the tolerance; 20 are 1.02 mm.
        FaultCase{"GapJustWithinTolerance",
                  [](writer::TrkFile& trk) { trk.SegmentHeaders[kFirstStraight].Length += 19; },
                  {}},
        FaultCase{"GapJustPastTolerance",
                  [](writer::TrkFile& trk) { trk.SegmentHeaders[kFirstStraight].Length += 20; },
                  {"1/2"},
                  20.0 / kOneMetre},
        // A trace that climbs and comes back down meets the next at t = 1.
        FaultCase{"CubicThatEndsWhereItBegan",
                  [](writer::TrkFile& trk) {
                      TraceOf(trk, kFirstTurn, 2).C1 = 5000;
                      TraceOf(trk, kFirstTurn, 2).C3 = -5000;
                  },
                  {}},
        FaultCase{"CubicThatEndsAStepHigher",
                  [](writer::TrkFile& trk) {
                      // At t = 1 the cubic's coefficients add up: 5000 + 100 - 5000 leaves 100
                      // units, about 5 mm, which is past the tolerance. The gap and heading stay
                      // at 0, so the height step alone opens the join.
                      TraceOf(trk, kFirstTurn, 2).C1 = 5000;
                      TraceOf(trk, kFirstTurn, 2).C2 = 100;
                      TraceOf(trk, kFirstTurn, 2).C3 = -5000;
                  },
                  {"0/1"}},
        // The start of a straight's trace moved sideways opens the joins at
        // both of its ends.
        FaultCase{"TraceStartMoved",
                  [](writer::TrkFile& trk) { TraceOf(trk, kLastStraight, 0).Y += 100; },
                  {"2/3", "3/0"}}),
    [](const auto& info) { return info.param.name; });

// Puts two different faults on one join, 0/1: trace 2 at the end of the turn and trace 1 at the
// start of the straight. Trace 0 stays untouched as the control.
TEST(CheckJoinsTest, FiguresOfOneTraceNameTheirTrace) {
    writer::TrkFile trk = ClosedCircuit();
    TraceOf(trk, kFirstTurn, 2).C2 = 100;     // ends 100 units higher
    TraceOf(trk, kFirstStraight, 1).X += 50;  // moved 50 units along +X
    const TrackCheck check = Check(trk);
    const JoinFigures& join = check.Joins[0];
    ASSERT_TRUE(join.Open);
    EXPECT_NEAR(join.Traces[2].HeightStep, 100.0 / kOneMetre, 1e-6);
    EXPECT_EQ(join.Traces[0].HeightStep, 0.0);
    EXPECT_NEAR(join.Traces[1].Distance, 50.0 / kOneMetre, 1e-4);
    EXPECT_LT(join.Traces[0].Distance, 1e-4);
    // Trace 2 is 100 units too high and trace 1 only 50 units aside, yet trace 1 is the farthest:
    // the distance has to leave the height out.
    EXPECT_EQ(join.FarthestTrace(), 1u);
    EXPECT_EQ(join.SteepestTrace(), 2u);
    EXPECT_EQ(check.Worst.HeightStep->Trace, 2u);
    // Only the trace is compared here, because moving the start of a straight's trace moves its
    // end too and join 1/2 is off as well.
    EXPECT_EQ(check.Worst.TraceDistance->Trace, 1u);
    EXPECT_EQ(check.Worst.HeightStep->From, 0);
    EXPECT_EQ(check.Worst.HeightStep->To, 1);
}

// The worst figure is picked by size without its sign but reported with it. The gaps are +0.5 m at
// 1/2 and -1 m at 2/3, so -1 has to win; picking the plain maximum would give 0.5.
TEST(CheckJoinsTest, WorstFiguresKeepTheirSignAndJoin) {
    writer::TrkFile trk = ClosedCircuit();
    trk.SegmentHeaders[kFirstStraight].Length += kOneMetre / 2;
    trk.SegmentHeaders[kSecondTurn].Length -= kOneMetre;  // a metre short of the next
    // The turn now ends 0.25 degrees short of the heading of segment 1, so the figure at 0/1 is
    // negative: the end heading minus the next.
    trk.SegmentHeaders[kFirstTurn].TurnAngle -= TurnAngleUnits(0.25);
    const TrackCheck check = Check(trk);
    EXPECT_EQ(OpenJoins(check), (std::vector<std::string>{"0/1", "1/2", "2/3"}));
    EXPECT_DOUBLE_EQ(check.Worst.Gap->Value, -1.0);
    EXPECT_EQ(check.Worst.Gap->From, 2);
    EXPECT_EQ(check.Worst.Gap->To, 3);
    EXPECT_NEAR(check.Worst.Heading->Value, -0.25, 1e-6);
    EXPECT_EQ(check.Worst.Heading->From, 0);
}

TEST(CheckJoinsTest, TolerancesDecideWhatIsOpen) {
    writer::TrkFile trk = ClosedCircuit();
    trk.SegmentHeaders[kSecondTurn].TurnAngle += TurnAngleUnits(0.5);
    // The turn's end swings about 0.44 m at 50 m radius, the heading 0.5 degrees.
    EXPECT_EQ(Check(trk, {.Metres = 1.0, .Degrees = 0.4}).OpenCount, 1);
    // The reverse of the check above: 0.5 degrees is now allowed, but 50 m times 0.0087 radians is
    // about 0.44 m, past 0.4. Either limit passed on its own opens the join.
    EXPECT_EQ(Check(trk, {.Metres = 0.4, .Degrees = 1.0}).OpenCount, 1);
    EXPECT_EQ(Check(trk, {.Metres = 1.0, .Degrees = 1.0}).OpenCount, 0);
}

// Headings alone: a track without traces, each segment meeting the next along
// the track.
struct HeadingCase {
    std::string name;
    int32_t kind;
    double headingDegrees;
    // Added to the heading by a turn. A straight must ignore it, which the 90 in the first case
    // tests.
    double turnDegrees;
    double nextHeadingDegrees;
    double expected;  // the end heading minus the next, -180 to under 180
};
void PrintTo(const HeadingCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckJoinsHeadingTest : public ::testing::TestWithParam<HeadingCase> {};

// Scales so that 180 degrees are 2^31 units and 90 degrees are 1073741824. The argument has to be
// at least -180 and below 180, since 180 itself no longer fits in an int32_t.
int32_t HeadingUnits(double degrees) {
    return static_cast<int32_t>(std::lround(degrees / 180.0 * 2147483648.0));
}

TEST_P(CheckJoinsHeadingTest, IsTheWrappedChangeAtTheJoin) {
    const HeadingCase& c = GetParam();
    TTrkHeader header;
    // Equals the two lengths together, and segment 1 starts where segment 0 ends, so the gap is 0
    // and only the heading can differ.
    header.TrackLength = 2000;
    std::vector<TSegmentRecord> segments(2);
    segments[0].Header = {.Kind = c.kind, .Start = 0, .Length = 1000};
    segments[0].Header.Heading = HeadingUnits(c.headingDegrees);
    segments[0].Header.TurnAngle = TurnAngleUnits(c.turnDegrees);
    segments[1].Header = {.Kind = kKindStraight, .Start = 1000, .Length = 1000};
    segments[1].Header.Heading = HeadingUnits(c.nextHeadingDegrees);
    const TrackCheck check = CheckJoins(header, segments, {});
    // One heading unit is about 0.00000008 degrees, so the rounding in HeadingUnits stays well
    // within this margin.
    EXPECT_NEAR(check.Joins[0].Heading, c.expected, 1e-6);
    EXPECT_EQ(check.Joins[0].Gap, 0.0);
    EXPECT_TRUE(check.Joins[0].Traces.empty());
}

// The raw differences leave the range and have to be wrapped: 179 - (-179) = 358 becomes -2, 170 +
// 20 - (-170) = 360 becomes 0, and 45 - 360 - 45 = -360 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckJoinsHeadingTest,
    ::testing::Values(HeadingCase{"StraightKeepsItsHeading", kKindStraight, 30, 90, 30, 0},
                      HeadingCase{"AcrossTheBackDirection", kKindStraight, 179, 0, -179, -2},
                      HeadingCase{"TurnAddsItsAngle", 2, 170, 20, -170, 0},
                      HeadingCase{"TurnToTheRight", 0, -10, -45.25, -55, -0.25},
                      HeadingCase{"FullCircle", 2, 45, -360, 45, 0}),
    [](const auto& info) { return info.param.name; });

// With one segment the last is also the first, so the single join runs from 0 to 0.
TEST(CheckJoinsTest, ATrackOfOneSegmentMeetsItself) {
    // A single straight of 10 m: its traces end 10 m from where they begin.
    const writer::TrkFile trk =
        writer::TrackBuilder({-1000, 1000}).Straight(10 * kOneMetre).Build();
    const TrackCheck check = Check(trk);
    ASSERT_EQ(check.Joins.size(), 1u);
    const JoinFigures& join = check.Joins[0];
    EXPECT_EQ(join.From, 0);
    EXPECT_EQ(join.To, 0);
    EXPECT_TRUE(join.Open);
    // The segment ends exactly at the track's length, which is what the closure is measured
    // against, so the gap and heading are 0 and the join is open through its traces alone.
    EXPECT_EQ(join.Gap, 0.0);
    EXPECT_EQ(join.Heading, 0.0);
    for (const TraceAtJoin& trace : join.Traces) EXPECT_NEAR(trace.Distance, 10.0, 1e-5);
}

// Without segments there is no closing join either, and the worst figures stay unset instead of
// reading 0, so a caller has to test them before use.
TEST(CheckJoinsTest, ATrackWithoutSegmentsHasNoJoins) {
    const TrackCheck check = CheckJoins(TTrkHeader{}, {}, {});
    EXPECT_TRUE(check.Joins.empty());
    EXPECT_EQ(check.OpenCount, 0);
    EXPECT_FALSE(check.Worst.Gap || check.Worst.Heading || check.Worst.TraceDistance ||
                 check.Worst.HeightStep);
}

}  // namespace
}  // namespace virelap
