// The largest tracks the viewer takes open, and their walk fills the point
// tables exactly: 10000 steps and 10000 rows per trace.
#include "tools/make_sample/largest_track.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "opened_track.h"
#include "support/temp_folder.h"
#include "tools/make_sample/track_build.h"

namespace virelap::sample_tests {
namespace {

using sample::LargestSize;

// tracesAfterBoundaries is what the header holds once the track is open: two more than the plan's
// traces, 18 for 16 and 6 for 4.
struct LargestCase {
    LargestSize size;
    const char* file;
    int32_t tracesAfterBoundaries;
};

class LargestTrack : public ::testing::TestWithParam<LargestCase> {
  protected:
    // Writes and opens the track afresh for every test. A failed ASSERT here keeps the test body
    // from running on a state that never opened.
    void SetUp() override {
        sample::WriteTrack(sample::LargestPlan(GetParam().size), folder.path());
        opened = OpenTrack(folder / GetParam().file);
        ASSERT_EQ(opened->outcome, OpenOutcome::Completed);
    }
    const State& state() const { return *opened->state; }
    // Declared before opened, so it is destroyed after it and the files outlive the open track.
    writer::TempFolder folder;
    std::unique_ptr<OpenedTrack> opened;
};

TEST_P(LargestTrack, WalksTenThousandStepsOfOneRowEach) {
    EXPECT_EQ(opened->told.log, LogWithBothBoundaryTraces(10000));
    const TTrkHeader& header = state().track->Tables.TrkHeader;
    EXPECT_EQ(header.SegmentCount, GetParam().size.Segments);
    ASSERT_EQ(header.TraceCount, GetParam().tracesAfterBoundaries);
    EXPECT_EQ(state().progress.Position, 10000);  // steps walked
    EXPECT_EQ(state().FollowLast, 9999);
    // 10000 steps and the node that closes the loop; the trace lines below have no such extra
    // node.
    EXPECT_EQ(state().scene.CenterLine()->Nodes().size(), 10001u);
    for (int32_t j = 0; j < header.TraceCount; ++j) {
        EXPECT_EQ(state().scene.TraceLine(static_cast<size_t>(j))->Nodes().size(), 10000u)
            << "trace " << j;
    }
}

TEST_P(LargestTrack, MixesStraightsAndBothTurnsOnStepPoints) {
    const TTrkHeader& header = state().track->Tables.TrkHeader;
    const int32_t step = sample::kLargestStepLength;
    EXPECT_EQ(header.TrackLength, 10000 * step);
    int straights = 0, lefts = 0, rights = 0;
    for (int32_t s = 0; s < header.SegmentCount; ++s) {
        const TSegmentHeader& h = state().track->Tables.Segments[static_cast<size_t>(s)].Header;
        // A segment that began between two step points would call for a row of its own, and the
        // tables are already full at 10000.
        EXPECT_EQ(h.Start % step, 0) << "segment " << s;
        EXPECT_EQ(h.Length % step, 0) << "segment " << s;
        EXPECT_GT(h.Length, 0) << "segment " << s;
        // The sign of TurnAngle sorts the turns, positive to the left; all three kinds must occur
        // in both sizes.
        if (h.Kind == kKindStraight) {
            ++straights;
        } else {
            (h.TurnAngle > 0 ? lefts : rights)++;
        }
    }
    EXPECT_GT(straights, 0);
    EXPECT_GT(lefts, 0);
    EXPECT_GT(rights, 0);
}

TEST_P(LargestTrack, EveryJoinCloses) {
    ExpectJoinsClose(state());
}

TEST_P(LargestTrack, LinePointsLieBetweenTheOutermostTraces) {
    ExpectLinePointsWithinTraces(state());
}

// Both sizes reach the limit of 4000 trace records, as 250 x 16 and 1000 x 4. The first is also at
// the limit of 16 traces, the second at that of 1000 segments.
INSTANTIATE_TEST_SUITE_P(Sizes, LargestTrack,
                         ::testing::Values(LargestCase{{250, 16}, "L250X16.TRK", 18},
                                           LargestCase{{1000, 4}, "L1000X4.TRK", 6}),
                         [](const auto& info) {
                             return std::to_string(info.param.size.Segments) + "x" +
                                    std::to_string(info.param.size.Traces);
                         });

TEST(LargestSize, ReadsSegmentsByTraces) {
    struct Case {
        const char* text;
        std::optional<std::pair<int32_t, int32_t>> size;
    };
    const Case cases[] = {{"250x16", std::pair{250, 16}}, {"1000X4", std::pair{1000, 4}},
                          {"250", std::nullopt},          {"x16", std::nullopt},
                          {"250x", std::nullopt},         {"25a0x16", std::nullopt},
                          {"250x16x2", std::nullopt}};
    for (const Case& c : cases) {
        const auto size = sample::ParseLargestSize(c.text);
        // Has to be an ASSERT: the check below reads *c.size, which is only valid when both sides
        // agree that there is a size.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.text;
        if (size) {
            EXPECT_EQ(std::pair(size->Segments, size->Traces), *c.size) << c.text;
        }
    }
}

TEST(LargestSize, RefusesWhatTheTrackTablesDoNotHold) {
    struct Case {
        LargestSize size;
        const char* why;
    };
    // 300 x 16 is 4800 records. 250 x 17 also exceeds 4000, but the trace count must be named, so
    // that check has to come first.
    const Case cases[] = {{{300, 16}, "at most 4000"},  {{250, 17}, "1 to 16 traces"},
                          {{250, 0}, "1 to 16 traces"}, {{1002, 2}, "4 to 1000 segments"},
                          {{251, 4}, "even number"},    {{2, 1}, "4 to 1000 segments"}};
    for (const Case& c : cases) {
        try {
            sample::LargestPlan(c.size);
            ADD_FAILURE() << c.size.Segments << "x" << c.size.Traces << " was accepted";
        } catch (const std::invalid_argument& e) {
            // Another type of exception is not caught here and fails the test.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.why));
        }
    }
}

}  // namespace
}  // namespace virelap::sample_tests
