// The lower limits together: one segment of one trace and a single lap record
// still make a track that opens.
#include <gtest/gtest.h>

#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

class SmallestTrackTest : public OpenFixture {};

TEST_F(SmallestTrackTest, OneSegmentOfOneTraceAndOneRecordOpens) {
    const struct {
        const char* what;
        writer::TrkFile trk;
    } cases[] = {
        {"a straight", writer::TrackBuilder({0}).Straight(50000).Build()},
        {"a turn", writer::TrackBuilder({0}).Turn(50000, 40000).Build()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writer::WriteLapFiles(dir.path(), writer::SameLaps(writer::UniformLap(1, 0)));
        told = Told{};
        Open(Put("TRACK.TRK", Serialize(c.trk)));
        ExpectCompleted();
        EXPECT_EQ(state->track->Tables.TrkHeader.TraceCount, 1);
        // One step: its point and the closing node on it.
        EXPECT_EQ(state->scene.CenterLine()->Nodes().size(), 2u);
        EXPECT_EQ(state->FollowLast, 0);
        EXPECT_EQ(told.log.back(), "Number Of LP Records (plotted): 0");
    }
}

}  // namespace
}  // namespace virelap::testing
