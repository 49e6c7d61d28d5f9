// The committed sample circuits open in the viewer as a user would open them,
// add both boundary traces and close on themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "opened_track.h"

namespace virelap::sample_tests {
namespace {

struct SampleCase {
    const char* name;
    const char* file;  // under the samples folder
    int32_t tracesRead;
    int32_t records;
};

class SampleOpen : public ::testing::TestWithParam<SampleCase> {
  protected:
    void SetUp() override {
        opened = OpenTrack(SamplesDir() / GetParam().file);
        ASSERT_EQ(opened->outcome, OpenOutcome::Completed);
    }
    const State& state() const { return *opened->state; }
    std::unique_ptr<OpenedTrack> opened;
};

TEST_P(SampleOpen, OpensWithBothBoundaryTraces) {
    EXPECT_EQ(opened->told.log, LogWithBothBoundaryTraces(GetParam().records));
    EXPECT_TRUE(opened->told.dialogs.empty());
    EXPECT_EQ(state().track->Tables.TrkHeader.TraceCount, GetParam().tracesRead + 2);
}

TEST_P(SampleOpen, CentreLineCloses) {
    const auto& nodes = state().scene.CenterLine()->Nodes();
    const auto records = static_cast<size_t>(GetParam().records);
    ASSERT_EQ(nodes.size(), records + 1);
    EXPECT_EQ(nodes.back().X, nodes.front().X);
    EXPECT_EQ(nodes.back().Y, nodes.front().Y);
    EXPECT_EQ(nodes.back().Z, nodes.front().Z);
    // The last step's point lies one step before the first: the lap meets
    // itself at the line.
    const TTrkHeader& header = state().track->Tables.TrkHeader;
    const long double step = header.TrackLength / GetParam().records / 19685.0L;
    const TLineNode& last = nodes[records - 1];
    const TLineNode& first = nodes.front();
    EXPECT_NEAR(std::hypot(first.X - last.X, first.Y - last.Y, first.Z - last.Z), step, 0.001);
}

// The min and max race lines run off just beyond the outermost traces read
// from the file, and the pit lane leaves the track well beyond them.
TEST_P(SampleOpen, LapPathsReachBeyondTheOutermostTraces) {
    const TTrkHeader& header = state().track->Tables.TrkHeader;
    const float minTrace = header.TraceDLat[1] / 19685.0f;  // trace 0 as read
    const float maxTrace = header.TraceDLat[static_cast<size_t>(header.TraceCount) - 2] / 19685.0f;
    auto records = [&](int file) {
        const TLapFile& lap = state().track->LapFiles[static_cast<size_t>(file)];
        return std::span(lap.Records).first(static_cast<size_t>(lap.RecordCount));
    };
    auto dlat = [](const TLapRecord& a, const TLapRecord& b) { return a.DLat < b.DLat; };
    EXPECT_LT(std::ranges::min(records(0), dlat).DLat, minTrace);
    EXPECT_LT(std::ranges::max(records(0), dlat).DLat, maxTrace);
    EXPECT_GT(std::ranges::max(records(4), dlat).DLat, maxTrace);
    EXPECT_GT(std::ranges::min(records(4), dlat).DLat, minTrace);
    const auto [pitMin, pitMax] = std::ranges::minmax(records(5), dlat);
    EXPECT_TRUE(pitMin.DLat < minTrace - 5.0f || pitMax.DLat > maxTrace + 5.0f);
}

TEST_P(SampleOpen, LinePointsLieBetweenTheOutermostTraces) {
    ExpectLinePointsWithinTraces(state());
}

TEST_P(SampleOpen, EveryJoinCloses) {
    ExpectJoinsClose(state());
}

INSTANTIATE_TEST_SUITE_P(Committed, SampleOpen,
                         ::testing::Values(SampleCase{"ridgeway", "ridgeway/RIDGEWAY.DAT", 7, 3000},
                                           SampleCase{"harbour", "harbour/HARBOUR.TRK", 9, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virelap::sample_tests
