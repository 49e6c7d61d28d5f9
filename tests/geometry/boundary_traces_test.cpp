#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "geometry/geometry.h"
#include "session/rebuild.h"
#include "support/told.h"
#include "tests/support/track_fixture.h"

namespace virelap {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::Told;

constexpr const char* kCleaning = "Cleaning TRK";
constexpr const char* kMaxSide = "Adding a Max-side Trace.";
constexpr const char* kMinSide = "Adding a Min-side Trace.";

std::vector<int32_t> DLats(const State& state) {
    const TTrkHeader& h = state.track->Tables.TrkHeader;
    return {h.TraceDLat.begin(), h.TraceDLat.begin() + h.TraceCount};
}

// The extent that decides the added traces, on a one-segment track with
// traces at -1000, 0 and 1000.
struct ExtentCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> surfaces;  // DLatStart, DLatEnd
    std::vector<float> lapDLats;                        // record n of MinRace.LP, scene units
    std::vector<std::string> log;
    std::vector<int32_t> dlats;
};

TEST(AddBoundaryTraces, ExtentDecidesWhichTracesAreAdded) {
    const float atLastTrace = 1000.0f / 19685.0f;  // rounds back to exactly 1000
    const ExtentCase cases[] = {
        {"all within",
         {{-1000, 1000}, {500, -200}},
         {0.02f, -0.05f},
         {kCleaning},
         {-1000, 0, 1000}},
        {"surface edge on the last trace", {{0, 1000}}, {}, {kCleaning}, {-1000, 0, 1000}},
        {"surface beyond the max side",
         {{0, 1001}},
         {},
         {kCleaning, kMaxSide},
         {-1000, 0, 1000, 1501}},
        {"surface ends beyond the min side",
         {{0, -1200}},
         {},
         {kCleaning, kMinSide},
         {-1700, -1000, 0, 1000}},
        {"lap record on the last trace",
         {},
         {atLastTrace},
         {kCleaning, kMaxSide},
         {-1000, 0, 1000, 1501}},
        {"lap record on the first trace",
         {},
         {-atLastTrace},
         {kCleaning, kMinSide},
         {-1501, -1000, 0, 1000}},
        // The running minimum moves to r - 1, so an equal later record changes nothing...
        {"equal record after",
         {},
         {-1100.0f / 19685.0f, -1101.0f / 19685.0f},
         {kCleaning, kMinSide},
         {-1601, -1000, 0, 1000}},
        // ...while the other order moves it twice.
        {"equal record before",
         {},
         {-1101.0f / 19685.0f, -1100.0f / 19685.0f},
         {kCleaning, kMinSide},
         {-1602, -1000, 0, 1000}},
        {"both sides",
         {{-3000, 2000}},
         {},
         {kCleaning, kMaxSide, kMinSide},
         {-3500, -1000, 0, 1000, 2500}},
    };
    for (const ExtentCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = MakeState();
        testing::SetTraceDLats(*state, {-1000, 0, 1000});
        TSegmentRecord& segment = testing::AddSegment(*state, 2, 0, 100);
        segment.Header.SurfaceCount = static_cast<int32_t>(c.surfaces.size());
        for (size_t k = 0; k < c.surfaces.size(); ++k) {
            segment.Surfaces[k].DLatStart = c.surfaces[k].first;
            segment.Surfaces[k].DLatEnd = c.surfaces[k].second;
        }
        state->track->LapFiles[0].RecordCount = static_cast<int32_t>(c.lapDLats.size());
        for (size_t n = 0; n < c.lapDLats.size(); ++n)
            state->track->LapFiles[0].Records[n].DLat = c.lapDLats[n];
        Told told;
        told.Add(CleanTrack(*state));
        EXPECT_THAT(std::vector<std::string>(told.log.begin() + 1, told.log.end()),
                    ElementsAreArray(c.log));
        EXPECT_THAT(DLats(*state), ElementsAreArray(c.dlats));
    }
}

TEST(AddBoundaryTraces, LapFilesAreScannedForTheFirstFilesRecordCount) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-1000, 1000});
    testing::AddSegment(*state, 2, 0, 100);
    state->track->LapFiles[0].RecordCount = 2;
    state->track->LapFiles[3].RecordCount = 0;          // its own count does not matter
    state->track->LapFiles[3].Records[1].DLat = 1.0f;   // 19685: within the first file's count
    state->track->LapFiles[5].Records[2].DLat = -5.0f;  // beyond it: never looked at
    Told told;
    told.Add(CleanTrack(*state));
    EXPECT_THAT(DLats(*state), ElementsAre(-1000, 1000, 19686 + 500));
}

TEST(AddBoundaryTraces, EmptyFirstLapFileLeavesSurfacesAndZeroToDecide) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {100, 1000});  // the traces do not reach the centre line
    testing::AddSegment(*state, 2, 0, 100);
    state->track->LapFiles[0].RecordCount = 0;
    state->track->LapFiles[0].Records[0].DLat = 9.0f;
    Told told;
    told.Add(CleanTrack(*state));
    EXPECT_THAT(DLats(*state), ElementsAre(-500, 100, 1000));
}

// A trace copied beside the outermost one of a straight moves by d along the
// heading's normal, each coordinate rounded to single precision and then to
// the nearest integer, ties to even.
TEST(AddBoundaryTraces, StraightTraceMovesSidewaysWithTheRoundingRule) {
    struct Case {
        int32_t heading;
        int32_t maxEdge;  // Max; d = Max + 500 - 1000
        int32_t dx, dy;
    };
    const Case cases[] = {
        {0, 1200, 0, 700},
        {1 << 30, 1200, -700, 0},  // the cosine of 90 degrees rounds away
        // d sin h = 351.4999997 rounds to 351.5 in single precision, then to 352
        {357913941, 1203, -352, 609},
        {INT32_MIN, 1200, 0, -700},
        // A large move shows the sine's last bit: d sin h is -612472928, half
        // way between two floats, and ties to even give -612472960; a sine one
        // ulp smaller in size would give -612472896.
        {-1644239538, 912123671, 612472960, -675903552},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        auto state = MakeState();
        testing::SetTraceDLats(*state, {-1000, 1000});
        TSegmentRecord& segment = testing::AddSegment(*state, kKindStraight, 0, 100, c.heading);
        segment.Traces[1] = {1, 2, 3, 4, 5, 6, 50000, -70000};
        segment.Header.SurfaceCount = 1;
        segment.Surfaces[0].DLatEnd = c.maxEdge;
        Told told;
        told.Add(CleanTrack(*state));
        ASSERT_EQ(state->track->Tables.TrkHeader.TraceCount, 3);
        const TTraceRecord& added = segment.Traces[2];
        EXPECT_EQ(added.X, 50000 + c.dx);
        EXPECT_EQ(added.Y, -70000 + c.dy);
        EXPECT_EQ(
            (std::array{added.C3, added.C2, added.C1, added.C0, added.Unknown4, added.Unknown5}),
            (std::array{1, 2, 3, 4, 5, 6}));
    }
}

TEST(AddBoundaryTraces, TurnTraceKeepsTheCentreLineRadius) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-60000, 60000});
    TSegmentRecord& turn = testing::AddSegment(*state, 0, 0, 100);  // any kind but 1 is a turn
    turn.Traces[0] = {0, 0, 0, 0, 0, 0, 220000, 17};
    turn.Traces[1] = {0, 0, 0, 0, 0, 0, 100000, 17};
    turn.Header.SurfaceCount = 1;
    turn.Surfaces[0] = {-60400, 60200, {}};
    Told told;
    told.Add(CleanTrack(*state));
    EXPECT_THAT(DLats(*state), ElementsAre(-60900, -60000, 60000, 60700));
    EXPECT_EQ(turn.Traces[3].X, 99300);
    EXPECT_EQ(turn.Traces[3].Y, 17);
    EXPECT_EQ(turn.Traces[0].X, 220900);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(turn.Traces[j].X + DLats(*state)[j], 160000) << j;
}

TEST(AddBoundaryTraces, BothSidesOnSixteenTracesFillAllEighteenSlots) {
    auto state = MakeState();
    TTrkHeader& header = state->track->Tables.TrkHeader;
    header.TraceCount = 16;
    for (int j = 0; j < 16; ++j) header.TraceDLat[j] = (j - 8) * 100;
    for (int s = 0; s < 3; ++s) {
        TSegmentRecord& segment = testing::AddSegment(*state, s == 1 ? kKindStraight : 2, 0, 10);
        for (int j = 0; j < 16; ++j) segment.Traces[j].C0 = 10 * s + j;
    }
    state->track->Tables.Segments[2].Header.SurfaceCount = 1;
    state->track->Tables.Segments[2].Surfaces[0] = {-2000, 2000, {}};
    Told told;
    told.Add(CleanTrack(*state));
    ASSERT_EQ(header.TraceCount, 18);
    EXPECT_EQ(header.TraceDLat[0], -2500);
    EXPECT_EQ(header.TraceDLat[17], 2500);
    for (int j = 1; j <= 16; ++j) EXPECT_EQ(header.TraceDLat[j], (j - 9) * 100);
    for (int s = 0; s < 3; ++s) {
        const auto& traces = state->track->Tables.Segments[s].Traces;
        EXPECT_EQ(traces[0].C0, 10 * s);  // a copy of the old innermost trace
        for (int j = 1; j <= 16; ++j) EXPECT_EQ(traces[j].C0, 10 * s + j - 1);
        EXPECT_EQ(traces[17].C0, 10 * s + 15);
    }
}

}  // namespace
}  // namespace virelap
