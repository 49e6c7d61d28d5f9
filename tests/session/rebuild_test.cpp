// Opening a track after another: the scene keeps nothing of the first.
#include "session/rebuild.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "session/follow_commands.h"
#include "tests/support/open_fixture.h"
#include "tests/support/track_fixture.h"
#include "viewer/show_groups.h"

namespace virelap::testing {
namespace {

// Opens tracks one after another in the same state and checks what the scene holds afterwards. The
// tests alter that state between two opens, by spoiling lines, cutting a lap file short or
// releasing the line pools, and then check which nodes, settings and marks remain. The last test
// needs no files: it fills the track tables by hand and runs CleanTrack on them repeatedly.
class RebuildTest : public OpenFixture {
  protected:
    static constexpr float kStale = 12345.0f;
    // Every line of the track group gets a stale node and settings the reset undoes.
    void SpoilLines() {
        for (const auto& line : state->scene.trackGroup.Lines) {
            line->AddNode(kStale, kStale, kStale);
            line->Visible = false;
            line->Marks = NodeMarks::Axes;
        }
    }
};

TEST_F(RebuildTest, ASecondOpenLeavesNothingOfTheFirst) {
    // Seven traces fill more trace lines than the second track uses, so some of them must come
    // back empty.
    writer::TrkFile wide =
        writer::TrackBuilder({-3000, -2000, -1000, 0, 1000, 2000, 3000}).Straight(200000).Build();
    writer::WriteLapFiles(dir.path(), SimpleLaps());
    Open(Put("WIDE.TRK", Serialize(wide)));
    ExpectCompleted();
    SpoilLines();
    // The second open does not reset the centre line's settings, so the test undoes the spoiling
    // by hand.
    Line& center = *state->scene.CenterLine();
    center.Marks = NodeMarks::None;
    center.Visible = true;

    told = Told{};
    Open(PutTrack(SimpleTrk()));
    ExpectCompleted();
    const int32_t traces = state->track->Tables.TrkHeader.TraceCount;
    ASSERT_LT(traces, 7);
    for (const auto& line : state->scene.trackGroup.Lines) {
        for (const TLineNode& node : line->Nodes()) EXPECT_NE(node.X, kStale);
    }
    auto expectReset = [](const Line& line) {
        EXPECT_TRUE(line.Visible);
        EXPECT_EQ(line.Marks, NodeMarks::None);
    };
    for (const Line* line : state->scene.LapLines()) expectReset(*line);
    for (size_t j = 0; j < kTraceLineCount; ++j) {
        SCOPED_TRACE(j);
        expectReset(*state->scene.TraceLine(j));
        // Checks both directions: lines below the trace count have nodes, and those from the count
        // upwards have none.
        EXPECT_EQ(state->scene.TraceLine(j)->Nodes().empty(), j >= static_cast<size_t>(traces));
    }
    // The centre line loses its nodes only.
    EXPECT_FALSE(center.Nodes().empty());
}

TEST_F(RebuildTest, AFailedOpenKeepsTheLastCompletedTrack) {
    Open(PutTrack(SimpleTrk()));
    ExpectCompleted();
    const size_t centerNodes = state->scene.CenterLine()->Nodes().size();
    // The track file stays intact; the open is refused because of a lap file beside it.
    writer::WriteBytes(dir / "Pass2.LP", writer::Bytes(3, 0));
    told = Told{};
    Open((dir / "TRACK.TRK").string());
    ExpectStopped(OpenOutcome::Refused,
                  Error("Pass2.LP is 3 bytes long; a lap file holds at least 8 bytes."), true);
    EXPECT_EQ(state->scene.CenterLine()->Nodes().size(), centerNodes);
}

// File > Exit releases the lap and trace lines; whatever runs after it (a
// ride's tick, another open) works on the centre line alone.
TEST_F(RebuildTest, NothingRunsOnReleasedLinePools) {
    Open(PutTrack(SimpleTrk()));
    ExpectCompleted();
    // Follow is switched before the release, so the steps below run with a ride already started.
    ToggleFollow(*state, 3);
    ReleaseLinePools(state->scene);

    for (int i = 0; i < 3; ++i) StepFollow(*state, 3);
    ToggleFollow(*state, 3);
    told = Told{};
    Open((dir / "TRACK.TRK").string());
    EXPECT_EQ(outcome, OpenOutcome::Completed);
    // Released lines leave null slots in the group, so the count is of non-null entries, not of
    // the container's size.
    ASSERT_EQ(
        std::count_if(state->scene.trackGroup.Lines.begin(), state->scene.trackGroup.Lines.end(),
                      [](const auto& line) { return line != nullptr; }),
        1);
    EXPECT_EQ(state->scene.CenterLine()->Nodes().size(), 101u);
    EXPECT_EQ(state->FollowLast, 99);
    for (const Line* line : state->scene.LapLines()) EXPECT_EQ(line, nullptr);
    for (const Line* line : state->scene.TraceLines()) EXPECT_EQ(line, nullptr);
}

// Which trace lines the build leaves marked as boundary traces.
std::vector<size_t> BoundaryLines(const Scene& scene) {
    std::vector<size_t> lines;
    for (int i = 0; i < kTraceLineCount; ++i) {
        const ShowGroup group = GroupOf({TrackLineKind::Trace, i}, scene.BoundaryTraceLines);
        EXPECT_TRUE(group == ShowGroup::Traces || group == ShowGroup::BoundaryTraces) << i;
        if (group == ShowGroup::BoundaryTraces) lines.push_back(static_cast<size_t>(i));
    }
    return lines;
}

struct BoundaryCase {
    const char* name;
    int32_t surfaceMin, surfaceMax;  // lateral extent of the one surface
    // Indices count after the added traces: with both sides added, the new ones are 0 and 4 and
    // the original three move to 1 to 3. With only the max side, the new one is 3.
    std::vector<size_t> boundary;
};

TEST(CleanTrack, MarksTheTracesItAddedAndOnlyThose) {
    // Traces at -1000, 0 and 1000; each build starts from the last one's marks.
    const BoundaryCase cases[] = {
        {"both sides", -3000, 2000, {0, 4}},
        {"none", -500, 500, {}},
        {"max side", 0, 1500, {3}},
        {"min side", -1500, 0, {0}},
    };
    // Shared by all cases on purpose: marks 0 and 4 from "both sides" would fail "none" if a build
    // kept them.
    auto state = MakeState();
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh header drops the trace count the previous case left, before the three traces are
        // set again.
        state->track->Tables.TrkHeader = TTrkHeader{};
        SetTraceDLats(*state, {-1000, 0, 1000});
        TSegmentRecord& segment = AddSegment(*state, 2, 0, 100);
        segment.Header.SurfaceCount = 1;
        segment.Surfaces[0].DLatStart = c.surfaceMin;
        segment.Surfaces[0].DLatEnd = c.surfaceMax;
        CleanTrack(*state);
        EXPECT_EQ(BoundaryLines(state->scene), c.boundary);
    }
}

}  // namespace
}  // namespace virelap::testing
