// Opening a track after another: the scene keeps nothing of the first.
#include <gtest/gtest.h>

#include "session/follow_commands.h"
#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

// Opens one track after another in the same state. SpoilLines marks what a reset has to undo, so
// anything surviving the second open can be traced to the first.
class RebuildTest : public OpenFixture {
  protected:
    // Must differ from every X a rebuilt line really has, since one node at this value counts as
    // left over.
    static constexpr float kStale = 12345.0f;
    // Every line of the track group gets a stale node and settings the reset undoes.
    void SpoilLines() {
        // The children take in the centre line as well as the lap and trace lines, so a test that
        // wants other settings on the centre line sets them after this call.
        for (const auto& line : state->scene.TRKMesh.Children) {
            line->AddNode(kStale, kStale, kStale);
            line->Visible = false;
            line->NodesAspect = TLineNodesAspect::lnaAxes;
            line->VisibilityCulling = TVisibilityCulling::vcInherited;
        }
    }
};

TEST_F(RebuildTest, ASecondOpenLeavesNothingOfTheFirst) {
    // Seven traces, more than the second track has, so some trace lines filled here get no new
    // nodes later and must be emptied.
    writer::TrkFile wide =
        writer::TrackBuilder({-3000, -2000, -1000, 0, 1000, 2000, 3000}).Straight(200000).Build();
    writer::WriteLapFiles(dir.path(), SimpleLaps());
    Open(Put("WIDE.TRK", Serialize(wide)));
    ExpectCompleted();
    SpoilLines();
    // Replaces two of the three settings SpoilLines has just given the centre line; its culling
    // stays vcInherited and is looked for at the end.
    Line& center = *state->scene.CenterLine;
    center.NodesAspect = TLineNodesAspect::lnaInvisible;
    center.Visible = true;

    // A new port starts counting at zero, so the two repaints belong to the second open alone.
    port = RecordingPort{};
    Open(PutTrack(SimpleTrk()));
    ExpectCompleted();
    EXPECT_EQ(port.repaints, 2);
    const int32_t traces = state->track->Tables.TrkHeader.TraceCount;
    // With seven or more traces no line would have to lose its nodes, and the emptiness check
    // below would prove nothing.
    ASSERT_LT(traces, 7);
    for (const auto& line : state->scene.TRKMesh.Children) {
        for (const TLineNode& node : line->Nodes()) EXPECT_NE(node.X, kStale);
    }
    auto expectReset = [](const Line& line) {
        EXPECT_TRUE(line.Visible);
        EXPECT_EQ(line.NodesAspect, TLineNodesAspect::lnaInvisible);
        EXPECT_EQ(line.VisibilityCulling, TVisibilityCulling::vcNone);
    };
    for (const Line* line : state->scene.LapLines) expectReset(*line);
    for (size_t j = 0; j < kTraceLineCount; ++j) {
        SCOPED_TRACE(j);
        expectReset(*state->scene.TraceLines[j]);
        EXPECT_EQ(state->scene.TraceLines[j]->Nodes().empty(), j >= static_cast<size_t>(traces));
    }
    // The centre line loses its nodes only.
    EXPECT_FALSE(center.Nodes().empty());
    // Still the value from SpoilLines, whereas expectReset wants vcNone on the lap and trace
    // lines.
    EXPECT_EQ(center.VisibilityCulling, TVisibilityCulling::vcInherited);
}

TEST_F(RebuildTest, AFailedOpenKeepsTheLastCompletedTrack) {
    Open(PutTrack(SimpleTrk()));
    ExpectCompleted();
    const size_t centerNodes = state->scene.CenterLine->Nodes().size();
    // The track itself stays valid; three bytes are fewer than the eight a lap file needs, so the
    // open stops at the lap.
    writer::WriteBytes(dir / "Pass2.LP", writer::Bytes(3, 0));
    port = RecordingPort{};
    Open((dir / "TRACK.TRK").string());
    ExpectStopped(OpenOutcome::Refused,
                  Error("Pass2.LP is 3 bytes long; a lap file holds at least 8 bytes."), true);
    // Clearing the centre line before the laps were accepted would show here as a changed count.
    EXPECT_EQ(state->scene.CenterLine->Nodes().size(), centerNodes);
}

// File > Exit releases the lap and trace lines; whatever runs after it (a
// ride's tick, another open) works on the centre line alone.
TEST_F(RebuildTest, NothingRunsOnReleasedLinePools) {
    Open(PutTrack(SimpleTrk()));
    ExpectCompleted();
    // The ride starts before the release, so the steps below run with the lap and trace lines
    // already gone.
    ToggleFollow(*state, 3);
    ReleaseLinePools(state->scene);

    for (int i = 0; i < 3; ++i) StepFollow(*state, 3);
    ToggleFollow(*state, 3);
    port = RecordingPort{};
    Open((dir / "TRACK.TRK").string());
    EXPECT_EQ(outcome, OpenOutcome::Completed);
    // Only the centre line is left among the children, and the open adds none back.
    ASSERT_EQ(state->scene.TRKMesh.Children.size(), 1u);
    EXPECT_EQ(state->scene.CenterLine->Nodes().size(), 101u);
    EXPECT_EQ(state->FollowLast, 99);
    // The open must leave the released slots null rather than use them or fill them again.
    for (const Line* line : state->scene.LapLines) EXPECT_EQ(line, nullptr);
    for (const Line* line : state->scene.TraceLines) EXPECT_EQ(line, nullptr);
}

}  // namespace
}  // namespace virelap::testing
