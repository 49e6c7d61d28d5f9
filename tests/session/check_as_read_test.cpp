// The track check as the window and virelap-dump --check run it: from the
// open's hook, on the tables as the file gave them, with the joins placed
// where the built trace lines run.
#include "session/check_as_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/support/open_fixture.h"
#include "tools/check_circuit.h"

namespace virelap::testing {
namespace {

using CheckAsReadTest = OpenFixture;

bool IsNodeOfATraceLine(const Scene& scene, const TLinePoint& row) {
    const auto traces = scene.TraceLines();
    return std::any_of(traces.begin(), traces.end(), [&](const Line* line) {
        return std::any_of(line->Nodes().begin(), line->Nodes().end(), [&](const TLineNode& n) {
            return n.X == row.X && n.Y == row.Y && n.Z == row.Z;
        });
    });
}

TEST_F(CheckAsReadTest, JudgesTheFilesTracesAndPlacesEachJoinOnTheBuiltLines) {
    writer::TrkFile trk = ClosedCircuit();
    trk.SegmentHeaders[kFirstStraight].Length += kOneMetre;
    const std::string path = PutTrack(trk);
    OpenOptions wide;
    wide.Tolerances = {2.0, 0.01};
    const std::optional<TrackCheck> withWideTolerance = OpenTrack(*state, path, wide).Check;
    const std::optional<TrackCheck> check = OpenTrack(*state, path).Check;
    ASSERT_TRUE(check && withWideTolerance);

    ASSERT_EQ(check->Joins.size(), 4u);
    EXPECT_EQ(check->OpenCount, 1);
    EXPECT_TRUE(check->Joins[1].Open);
    EXPECT_EQ(check->Joins[1].From, kFirstStraight);
    EXPECT_NEAR(check->Joins[1].Gap, 1.0, 1e-9);
    EXPECT_EQ(withWideTolerance->OpenCount, 0);

    // The file's three traces, each end a node that the build drew.
    for (const JoinFigures& join : check->Joins) {
        SCOPED_TRACE(join.From);
        ASSERT_EQ(join.Ends.size(), 3u);
        for (const TLinePoint& end : join.Ends) EXPECT_TRUE(IsNodeOfATraceLine(state->scene, end));
    }
    // A metre past the next start: every trace of the open join.
    for (const TraceAtJoin& trace : check->Joins[1].Traces) EXPECT_NEAR(trace.Distance, 1.0, 1e-4);
}

// A shell that never shows the joins spares their measure: no check and no marks.
TEST_F(CheckAsReadTest, AnOpenAskedForNoCheckMeasuresAndMarksNothing) {
    writer::TrkFile trk = ClosedCircuit();
    trk.SegmentHeaders[kFirstStraight].Length += kOneMetre;
    const std::string path = PutTrack(trk);
    ASSERT_TRUE(OpenTrack(*state, path).Check.has_value());
    ASSERT_FALSE(state->scene.Joins.Bars().empty());
    OpenOptions unmeasured;
    unmeasured.CheckJoins = false;
    const OpenResult result = OpenTrack(*state, path, unmeasured);
    EXPECT_TRUE(result.Completed());
    EXPECT_FALSE(result.Check.has_value());
    EXPECT_TRUE(state->scene.Joins.Bars().empty());
}

}  // namespace
}  // namespace virelap::testing
