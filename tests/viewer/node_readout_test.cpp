/*
 * Checks the text and lap distance that ReadNode gives for one node of a scene line. A small
 * circuit is laid in a State, BuildScene turns it into lines, and ReadNode then combines the scene
 * with the track's tables, lap files and points. Names, distances and heights in the expected
 * texts are worked out from the circuit's sizes, while the closing position is read back from the
 * built line. The track has to be laid before BuildScene runs.
 */
#include "viewer/node_readout.h"

#include <gtest/gtest.h>

#include "session/rebuild.h"
#include "support/told.h"
#include "tests/support/track_fixture.h"

namespace virelap {
namespace {

// Track units in a metre: a trace at -82677 lies at -82677 / 19685 = -4.20 m.
constexpr int32_t kMetre = 19685;

// A straight of 10 m, then a quarter turn of 20 m radius; traces at -4.20,
// 0 and 4.00 m, 1000 track units higher each; ten records, so a step of
// 81527 track units (4.14 m). Rows: steps 0 to 2 of the straight, its end,
// the turn's start, then its steps.
class NodeReadoutTest : public ::testing::Test {
  protected:
    // The lap is 10 m plus a quarter of a 20 m circle (31.42 m), 41.42 m in all, and a tenth of it
    // is the 4.14 m step. Changing a length here shifts the distances in the expected texts.
    void SetUp() override {
        testing::SetTraceDLats(*state, {-82677, 0, 4 * kMetre});
        testing::LayCircuit(*state, {{10 * kMetre, 0, 0}, {0, 1 << 29, 20 * kMetre}});
        testing::SetLapFiles(*state, 10, {-1.0f, 0.5f, 3.21f, 0.0f, 0.0f, 0.0f});
        testing::Told told;
        told.Add(BuildScene(*state));
    }
    ReadoutSources Sources() {
        return {state->track->Tables, state->track->LapFiles, state->Points};
    }
    std::string Text(TrackLineKind kind, int index, size_t node) {
        // The placeholder makes an absent readout fail as a text mismatch instead of dereferencing
        // an empty optional.
        const auto readout = ReadNode(state->scene, Sources(), {kind, index}, node);
        return readout ? readout->Text : "<none>";
    }
    // " · x .. y .. z .. m" of a node as the line holds it.
    std::string At(TrackLineKind kind, int index, size_t node) {
        // Since the coordinates come from the built node, a node put in the wrong place would not
        // fail the comparison.
        const TLineNode& n = state->scene.TrackLine({kind, index})->Nodes()[node];
        return " \u00b7 x " + Decimal2(n.X) + " y " + Decimal2(n.Y) + " z " + Decimal2(n.Z) + " m";
    }
    std::unique_ptr<State> state = MakeState();
};

TEST_F(NodeReadoutTest, NamesTheLineThePointAndWhereItLies) {
    state->scene.BoundaryTraceLines.set(2);
    using K = TrackLineKind;
    struct Case {
        const char* name;
        TrackLineKind kind;
        int index;
        size_t node;
        std::string expected;  // before the position
    };
    // Heights are interpolated between traces 0.0508 m apart in height: DLat 3.21 is 0.80 of the
    // way from 0 to 4.00 m, so 0.0508 * 1.80 = 0.09 m. Rows 3 and 4 share 10.00 m, one for each
    // segment, which makes row 5 step 3, at 12.42 m. Node 10 of a lap line closes the loop and
    // reads as record 0.
    const Case cases[] = {
        {"a trace on a straight", K::Trace, 0, 1,
         "Trace 0 (DLat -4.20 m) \u00b7 segment 0 of 2, straight \u00b7 4.14 m along the lap "
         "\u00b7 height 0.00 m"},
        {"a boundary trace where a straight ends", K::Trace, 2, 3,
         "Boundary trace (DLat 4.00 m) \u00b7 segment 0 of 2, straight, where it ends \u00b7 "
         "10.00 m along the lap \u00b7 height 0.10 m"},
        {"a trace where a turn starts", K::Trace, 1, 4,
         "Trace 1 (DLat 0.00 m) \u00b7 segment 1 of 2, turn, where it starts \u00b7 10.00 m along "
         "the lap \u00b7 height 0.05 m"},
        {"a trace in a turn", K::Trace, 1, 5,
         "Trace 1 (DLat 0.00 m) \u00b7 segment 1 of 2, turn \u00b7 12.42 m along the lap \u00b7 "
         "height 0.05 m"},
        {"the centre line", K::Center, 0, 1,
         "Centre line \u00b7 record 1 of 10 \u00b7 4.14 m along the lap \u00b7 DLat 0.00 m \u00b7 "
         "height 0.05 m"},
        {"a lap line", K::Lap, 2, 1,
         "Race.LP \u00b7 record 1 of 10 \u00b7 4.14 m along the lap \u00b7 DLat 3.21 m \u00b7 "
         "height 0.09 m"},
        {"a lap line in the turn", K::Lap, 0, 7,
         "MinRace.LP \u00b7 record 7 of 10 \u00b7 28.99 m along the lap \u00b7 DLat -1.00 m "
         "\u00b7 height 0.04 m"},
        {"the closing node of a lap line", K::Lap, 1, 10,
         "Pass1.LP \u00b7 record 0 of 10 \u00b7 0.00 m along the lap \u00b7 DLat 0.50 m \u00b7 "
         "height 0.06 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(c.kind, c.index, c.node), c.expected + At(c.kind, c.index, c.node));
    }
}

// A boundary trace says what pushed it out: here one record of Race.LP,
// 2.50 m beyond the outermost trace of the file.
TEST(NodeReadoutOfBoundaryTraces, SayWhyTheTraceWasAdded) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-82677, 0, 4 * kMetre});
    testing::LayCircuit(*state, {{10 * kMetre, 0, 0}, {0, 1 << 29, 20 * kMetre}});
    testing::SetLapFiles(*state, 10, {-1.0f, 0.5f, 3.21f, 0.0f, 0.0f, 0.0f});
    // 6.5 m less the outermost trace's 4.00 m gives the 2.50 m in the expected reason.
    state->track->LapFiles[2].Records[4].DLat = 6.5f;
    testing::Told told;
    told.Add(CleanTrack(*state));
    told.Add(BuildScene(*state));
    // The three traces laid above take indices 0 to 2, so the added one is 3.
    ASSERT_TRUE(state->scene.BoundaryTraceLines.test(3));
    const auto readout =
        ReadNode(state->scene, {state->track->Tables, state->track->LapFiles, state->Points},
                 {TrackLineKind::Trace, 3}, 1);
    ASSERT_TRUE(readout.has_value());
    EXPECT_EQ(readout->Text.substr(0, readout->Text.find(" \u00b7 ")),
              "Boundary trace (DLat 6.53 m: Race.LP record 4, 2.50 m beyond the max-side trace)");
    EXPECT_EQ(state->scene.BoundaryTraceReasons[0], "");
}

TEST_F(NodeReadoutTest, GivesTheDistanceAlongTheLapAndNothingForAMissingNode) {
    const auto end = ReadNode(state->scene, Sources(), {TrackLineKind::Trace, 0}, 3);
    ASSERT_TRUE(end.has_value());
    EXPECT_DOUBLE_EQ(end->LapDistance, 10.0);
    // The node count is one past the last valid index, the nearest index that must be refused.
    const size_t nodes = state->scene.CenterLine()->Nodes().size();
    EXPECT_FALSE(ReadNode(state->scene, Sources(), {TrackLineKind::Center, 0}, nodes));
    EXPECT_FALSE(ReadNode(state->scene, Sources(), {TrackLineKind::Trace, 5}, 0));  // no nodes
    // Releasing the lines comes last because the checks above need them. Lap 2, node 1 has a
    // readout while the lines exist.
    ReleaseLinePools(state->scene);
    EXPECT_FALSE(ReadNode(state->scene, Sources(), {TrackLineKind::Lap, 2}, 1));
}

TEST(Decimal2, TwoDecimalsWithAPointAndNoNegativeZero) {
    // A value such as -0.004 rounds to zero and must lose its sign too, and 1e6 must show neither
    // an exponent nor digit grouping.
    const std::pair<double, const char*> cases[] = {
        {-4.2, "-4.20"}, {1234.5678, "1234.57"}, {-0.004, "0.00"},       {0.0, "0.00"},
        {-0.0, "0.00"},  {1e6, "1000000.00"},    {-12.345678, "-12.35"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Decimal2(value), text) << value;
}

}  // namespace
}  // namespace virelap
