// The join measure finds what is wrong at a join: traces apart, a heading
// that jumps, a height that steps.
#include "tools/make_sample/join_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/track_writer.h"

namespace virelap::sample {
namespace {

// A rounded square of four straights and four quarter turns, two traces. The
// turns are exactly 90 degrees (2^29) each, so the lap closes.
writer::TrkFile SquareTrk() {
    writer::TrackBuilder builder({-4000, 4000});
    for (int i = 0; i < 4; ++i) builder.Straight(200000).Turn(260515, 165849);
    return builder.Build();
}

std::vector<TSegmentRecord> Square() {
    return SegmentsOf(SquareTrk());
}

TEST(WorstJoins, FindsAClosedLapClosed) {
    const JoinGaps worst = WorstJoins(Square(), 2);
    EXPECT_LT(worst.Distance, 2.0L);  // rounding of the coordinates only
    EXPECT_LT(worst.Heading, 1e-5L);
    EXPECT_EQ(worst.Height, 0);
}

TEST(WorstJoins, MeasuresWhatIsOpen) {
    struct Case {
        const char* fault;
        std::function<void(std::vector<TSegmentRecord>&)> make;
        long double distance;  // negative: not checked
        long double heading;
        int64_t height;
    };
    const Case cases[] = {
        {"straight's trace moved", [](auto& s) { s[2].Traces[1].X += 40; }, 40, 0, 0},
        {"turn's centre moved", [](auto& s) { s[3].Header.CenterY += 25; }, 25, 0, 0},
        {"turn's radius", [](auto& s) { s[5].Traces[0].X -= 30; }, 30, 0, 0},
        // 0.1 degrees of heading; the straight swings, so its ends move too.
        {"heading", [](auto& s) { s[4].Header.Heading += 1193046; }, -1, 0.1L, 0},
        {"height", [](auto& s) { s[5].Traces[0].C3 += 7; }, 0, 0, 7},
        {"last to first", [](auto& s) { s[0].Traces[0].C0 -= 3; }, 0, 0, 3},
    };
    for (const Case& c : cases) {
        std::vector<TSegmentRecord> segments = Square();
        c.make(segments);
        const JoinGaps worst = WorstJoins(segments, 2);
        if (c.distance >= 0) {
            EXPECT_NEAR(worst.Distance, c.distance, 2.0L) << c.fault;
        }
        EXPECT_NEAR(worst.Heading, c.heading, 1e-5L) << c.fault;
        EXPECT_EQ(worst.Height, c.height) << c.fault;
    }
}

TEST(RequireClosedJoins, RefusesAnOpenLap) {
    writer::TrkFile trk = SquareTrk();
    EXPECT_NO_THROW(RequireClosedJoins(trk));
    trk.SegmentHeaders[0].Length += 30;  // 1.5 mm
    EXPECT_THAT([&] { RequireClosedJoins(trk); }, ::testing::ThrowsMessage<std::runtime_error>(
                                                      ::testing::HasSubstr("does not close")));
}

}  // namespace
}  // namespace virelap::sample
