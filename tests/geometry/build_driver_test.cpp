/*
 * Runs BuildScene on small made-up tracks and checks the point tables, the lines drawn from them,
 * the follow range, the progress count and the place of target and camera. The build walks the
 * track in whole steps of track length divided by lap records, so the steps walked, the records
 * and the points placed can all differ, and many cases turn on that. Each test sets up traces,
 * segments and lap files in its own State before building. A test that builds twice must empty the
 * lines in between, while the point tables keep the first build's values. Track coordinates are
 * integers, with 19685 to one scene unit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "session/rebuild.h"
#include "support/told.h"
#include "tests/support/track_fixture.h"
#include "viewer/palette.h"

namespace virelap {
namespace {

using ::testing::ElementsAre;
using testing::Told;

// Six different offsets in scene units, one for each lap line.
const std::vector<float> kLaps = {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f, 0.75f};

// The traces lie at -1, 0 and 1 scene units. The track length comes out as segments times length,
// such as 4 * 250000 = 1000000.
std::unique_ptr<State> StraightTrack(int32_t segments, int32_t length, int32_t records) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-19685, 0, 19685});
    testing::LayStraightTrack(*state, segments, length);
    testing::SetLapFiles(*state, records, kLaps);
    return state;
}

// What the rebuild does before a second build: the lines start empty.
void EmptyLines(State& state) {
    // Only the nodes go. state.Points is left as it was, so the tests below can tell whether the
    // build itself clears old points.
    state.scene.CenterLine()->ClearNodes();
    for (Line* line : state.scene.LapLines()) line->ClearNodes();
    for (Line* line : state.scene.TraceLines()) line->ClearNodes();
}

// Needs at least two entries in the log; with fewer, the range would begin before the vector.
std::vector<std::string> LogTail(const Told& told) {
    return {told.log.end() - 2, told.log.end()};
}

TEST(BuildTrackLines, StepsFollowLastAndLog) {
    struct Case {
        const char* name;
        int32_t segments, length, trackLength, records;
        int32_t steps;  // walked
        int32_t followLast;
    };
    // The step is rounded down: 1000100 / 400 gives 2500, so step 400 at 1000000 still lies on the
    // track. 25 / 10 gives 2, so steps 0 to 12 are walked. FollowLast is the smaller of steps
    // walked less one and points placed: min(399, 400), min(400, 400) and min(12, 10).
    const Case cases[] = {
        {"length a multiple of the records", 4, 250000, 1000000, 400, 400, 399},
        // The walk also takes step 400 at 1000000, which has no lap record.
        {"length just beyond", 4, 250025, 1000100, 400, 401, 400},
        // Steps of 2 for 10 records: steps 10 to 12 place nothing.
        {"steps beyond the records", 1, 25, 25, 10, 13, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = StraightTrack(c.segments, c.length, c.records);
        ASSERT_EQ(state->track->Tables.TrkHeader.TrackLength, c.trackLength);
        // A value other than 0, so that the check below proves the build resets it.
        state->FollowIndex = 17;
        Told told;
        told.Add(BuildScene(*state));
        // The "plotted" number is the steps walked less one, not the points placed: the last case
        // logs 12 with only 10 placed.
        EXPECT_THAT(LogTail(told),
                    ElementsAre("Number Of LP Records (from file): " + std::to_string(c.records),
                                "Number Of LP Records (plotted): " + std::to_string(c.steps - 1)));
        EXPECT_EQ(state->FollowIndex, 0);
        EXPECT_EQ(state->FollowLast, c.followLast);
        EXPECT_EQ(state->progress.Max, c.records);
        EXPECT_EQ(state->progress.Position, c.steps);  // may be Max + 1
        // Points are limited by both steps and records; the extra node is the one that closes the
        // line on its first point.
        const size_t placed = std::min(c.steps, c.records);
        EXPECT_EQ(state->scene.CenterLine()->Nodes().size(), placed + 1);
        for (const Line* line : state->scene.LapLines())
            EXPECT_EQ(line->Nodes().size(), placed + 1);
    }
}

TEST(BuildTrackLines, LinesCloseOnTheirFirstPointInTheirColours) {
    auto state = StraightTrack(4, 250000, 400);
    // Traces[1] is the trace at DLat 0, right under the centre line, so its C0 of three scene
    // units becomes the centre line's Z of 3.
    for (TSegmentRecord& s : state->track->Tables.Segments) s.Traces[1].C0 = 3 * 19685;
    Told told;
    told.Add(BuildScene(*state));
    const Scene& scene = state->scene;
    auto expectClosed = [](const Line& line, const TLinePoint& first, const Rgba& color) {
        ASSERT_EQ(line.Nodes().size(), 401u);
        const TLineNode& last = line.Nodes().back();
        EXPECT_EQ((std::array{last.X, last.Y, last.Z}), (std::array{first.X, first.Y, first.Z}));
        EXPECT_EQ(last.Color, color);
        EXPECT_EQ(line.LineColor, color);
    };
    expectClosed(*scene.CenterLine(), state->Points.CenterPoints()[0], CenterColor);
    for (int j = 0; j < 6; ++j) {
        expectClosed(*scene.LapLine(j), state->Points.LapPoints(j)[0], scene.LapColors[j]);
    }
    EXPECT_FLOAT_EQ(state->Points.CenterPoints()[0].Z, 3.0f);
    // Step 399 lies at 399 * 2500 track units, and is divided by 19685 to reach scene units.
    EXPECT_FLOAT_EQ(state->Points.CenterPoints()[399].X, 399 * 2500 / 19685.0f);
}

TEST(BuildTrackLines, TargetOnTheFirstCentrePointAndCameraAboveIt) {
    auto state = StraightTrack(4, 250000, 400);
    for (TSegmentRecord& s : state->track->Tables.Segments) {
        // With all traces at one height the centre line comes out at 7, whichever traces it is
        // worked out from.
        for (TTraceRecord& t : s.Traces) t.C0 = 7 * 19685;
        s.Traces[0].Y = s.Traces[1].Y = s.Traces[2].Y = 19685 * 2;  // all traces at y = 2
    }
    state->track->Tables.TrkHeader.TraceDLat = {0, 1, 2};  // centre line at y = 2 as well
    const Scene& scene = state->scene;
    // Taken before the build, because scene refers to the live state. The coordinates alone would
    // not show a position set without raising its revision.
    const uint64_t targetRevision = scene.target.PositionRevision();
    const uint64_t cameraRevision = scene.camera.PositionRevision();
    Told told;
    told.Add(BuildScene(*state));
    const TCoordinates target = scene.target.Position;
    const TCoordinates camera = scene.camera.Position;
    EXPECT_EQ((std::array{target.X, target.Y, target.Z}), (std::array{0.0f, 2.0f, 7.0f}));
    EXPECT_EQ((std::array{camera.X, camera.Y, camera.Z}), (std::array{0.0f, 2.0f, 1007.0f}));
    EXPECT_GT(scene.target.PositionRevision(), targetRevision);
    EXPECT_GT(scene.camera.PositionRevision(), cameraRevision);
}

TEST(BuildTrackLines, NoSegmentsLeavesOneNodeLinesAtTheOrigin) {
    auto state = StraightTrack(4, 250000, 400);
    Told told;
    told.Add(BuildScene(*state));  // an earlier track's points
    EmptyLines(*state);
    // Only the count is cleared; the segment records, track length and lap files stay. No step is
    // walked, so one less than that gives the -1 in the log and in FollowLast.
    state->track->Tables.TrkHeader.SegmentCount = 0;
    told.Add(BuildScene(*state));
    EXPECT_EQ(told.log.back(), "Number Of LP Records (plotted): -1");
    EXPECT_EQ(state->FollowLast, -1);
    EXPECT_EQ(state->progress.Position, 0);
    const Scene& scene = state->scene;
    const TCoordinates target = scene.target.Position;
    const TCoordinates camera = scene.camera.Position;
    EXPECT_EQ((std::array{target.X, target.Y, target.Z}), (std::array{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ((std::array{camera.X, camera.Y, camera.Z}), (std::array{0.0f, 0.0f, 1000.0f}));
    const auto laps = scene.LapLines();
    std::vector<const Line*> lines(laps.begin(), laps.end());
    lines.push_back(scene.CenterLine());
    for (const Line* line : lines) {
        // The single node is the closing one, a copy of a first point that the build has set back
        // to zero. Trace lines get no such node and stay empty.
        ASSERT_EQ(line->Nodes().size(), 1u);
        const TLineNode& node = line->Nodes()[0];
        EXPECT_EQ((std::array{node.X, node.Y, node.Z}), (std::array{0.0f, 0.0f, 0.0f}));
    }
    for (const Line* line : scene.TraceLines()) EXPECT_TRUE(line->Nodes().empty());
}

// A second build leaves zeros, never the first track's points, wherever it
// places nothing itself.
TEST(BuildTrackLines, SecondBuildClearsWhatTheFirstLeft) {
    auto state = StraightTrack(4, 250000, 400);
    state->track->Tables.TrkHeader.TraceCount = 3;
    Told told;
    told.Add(BuildScene(*state));
    // Guards the test itself: if the third trace had no point here, finding zeros after the second
    // build would prove nothing.
    ASSERT_NE(state->Points.TracePoints[2][300].X, 0.0f);

    // Fewer steps and fewer traces, and a first segment that starts late.
    EmptyLines(*state);
    // Records and count are cleared together, so the segment added next is the track's only one.
    state->track->Tables.Segments = {};
    state->track->Tables.TrkHeader.SegmentCount = 0;
    testing::SetTraceDLats(*state, {-19685, 19685});
    TSegmentRecord& late = testing::AddSegment(*state, kKindStraight, 5000, 20000);
    late.Traces[0].Y = -19685;
    late.Traces[1].Y = 19685;
    // Set by hand to the segment's end, 5000 + 20000. Ten records then give steps of 2500, so
    // steps 0 and 1 fall at 0 and 2500, ahead of the segment.
    state->track->Tables.TrkHeader.TrackLength = 25000;
    testing::SetLapFiles(*state, 10, kLaps);
    told.Add(BuildScene(*state));

    const PointTables& points = state->Points;
    // Steps 0 and 1 lie before the first segment: walked, but nothing placed.
    EXPECT_EQ(state->FollowLast, 8);  // 10 steps walked, 8 placed
    // Steps 0 and 1 come before the segment; 10, 11 and 399 lie past the ten steps walked, where
    // the first build had left points.
    for (int32_t step : {0, 1, 10, 11, 399}) {
        for (const PointLine& line : points.LinePoints) {
            EXPECT_EQ(line[static_cast<size_t>(step)].X, 0.0f) << step;
            EXPECT_EQ(line[static_cast<size_t>(step)].Dist, 0) << step;
        }
    }
    EXPECT_EQ(points.CenterPoints()[2].Dist, 5000);
    // The new track has two traces, so the third one's table must be empty throughout; every 97th
    // row is sampled.
    for (int32_t row = 0; row < 10000; row += 97) EXPECT_EQ(points.TracePoints[2][row].X, 0.0f);
    for (int32_t row = 8; row < 420; ++row) EXPECT_EQ(points.TracePoints[0][row].Dist, 0) << row;
    // Centre points are indexed by step, but trace rows are packed: the two skipped steps take no
    // row, so row 7 holds step 9, at 9 * 2500 = 22500.
    EXPECT_EQ(points.TracePoints[0][7].Dist, 22500);
}

TEST(BuildTrackLines, AnyKindButOneIsSampledAsATurn) {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-19685, 19685});
    testing::SetLapFiles(*state, 4, kLaps);
    for (int32_t kind : {0, 2, -7}) {
        // The count so far gives each turn its start: 0, 100, then 200. Four lap records on a
        // length of 400 make steps of 100, so each of the four segments gets exactly one step.
        TSegmentRecord& turn = testing::AddSegment(
            *state, kind, state->track->Tables.TrkHeader.SegmentCount * 100, 100);
        turn.Traces[0].X = 2 * 19685;
        turn.Traces[1].X = 19685;
    }
    testing::AddSegment(*state, kKindStraight, 300, 100);
    state->track->Tables.TrkHeader.TrackLength = 400;
    Told told;
    told.Add(BuildScene(*state));
    // Turn rows hold the angle about the centre, -90 degrees at heading 0;
    // the straight's row holds its heading.
    for (int32_t step = 0; step < 3; ++step) {
        EXPECT_FLOAT_EQ(state->Points.CenterPoints()[step].Heading, -1.5707964f) << step;
    }
    EXPECT_EQ(state->Points.CenterPoints()[3].Heading, 0.0f);
}

}  // namespace
}  // namespace virelap
