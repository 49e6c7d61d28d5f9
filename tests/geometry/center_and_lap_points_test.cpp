/*
 * Checks how a height is read off one row of trace points, and how the centre point and six lap
 * points of a step are placed from that row. The height cases call HeightAtDLat alone; the
 * placement cases go through PlaceStepPoints, which writes both the point tables and the nodes of
 * the scene's lines. SetRow must run before either, since it sets the trace count as well as the
 * row. DLats in the row are track units, while lap records hold scene units of 19685 track units
 * each.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/geometry.h"
#include "geometry/step_points.h"
#include "tests/support/track_fixture.h"
#include "viewer/palette.h"

namespace virelap {
namespace {

// No test places step 5, so mixing up the row that is read with the step that is written would
// show.
constexpr int32_t kRow = 5;

// Puts the traces of row kRow at the given DLats (track units) and heights.
void SetRow(State& state, const std::vector<std::pair<float, float>>& traces) {
    // The trace count decides how many entries of the row take part, so it has to match the pairs
    // given. The header's TraceDLat is left alone here.
    state.track->Tables.TrkHeader.TraceCount = static_cast<int32_t>(traces.size());
    for (size_t j = 0; j < traces.size(); ++j) {
        TLinePoint& p = state.Points.TracePoints[j][kRow];
        p.DLat = traces[j].first;
        p.Z = traces[j].second;
    }
}

TEST(HeightAtDLat, InterpolatesBetweenTheEnclosingPair) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> traces;
        int32_t dlat;
        long double z;
    };
    // Inside a pair the height is linear: at 25 between (0, 2) and (100, 4) it is 2 + 0.25 * 2 =
    // 2.5. Outside the traces it stays at the nearest end's height and is not extrapolated. Where
    // two traces share a position the lower index wins, and the zero width must not be divided by.
    const Case cases[] = {
        {"centre between two traces", {{-19685, -1}, {19685, 1}}, 0, 0.0L},
        // 9842.5 rounds to 9842: t = 29527 / 39370, not three quarters
        {"half a scene unit", {{-19685, -1}, {19685, 1}}, 9842, 19684.0L / 39370.0L},
        {"on an inner trace", {{-100, 1}, {0, 2}, {100, 4}}, 0, 2.0L},
        {"on the first trace", {{-100, 1}, {0, 2}, {100, 4}}, -100, 1.0L},
        {"on the last trace", {{-100, 1}, {0, 2}, {100, 4}}, 100, 4.0L},
        {"upper pair", {{-100, 1}, {0, 2}, {100, 4}}, 25, 2.5L},
        {"beyond the last trace", {{-100, 1}, {0, 2}, {100, 4}}, 101, 4.0L},
        {"below the first trace", {{-100, 1}, {0, 2}, {100, 4}}, -101, 1.0L},
        {"single trace", {{-100, 3}}, 5000, 3.0L},
        {"pair at one position", {{-100, 1}, {0, 2}, {0, 7}, {100, 4}}, 0, 2.0L},
        {"pair at one position first", {{0, 5}, {0, 7}}, 0, 5.0L},
    };
    for (const Case& c : cases) {
        auto state = MakeState();
        SetRow(*state, c.traces);
        // The tolerance is far finer than a float near 0.5 can hold, so the interpolation itself
        // has to be carried out in higher precision.
        EXPECT_NEAR(static_cast<double>(HeightAtDLat(*state->track, state->Points, kRow, c.dlat)),
                    static_cast<double>(c.z), 1e-12)
            << c.name;
    }
    auto state = MakeState();
    SetRow(*state, {{-19685, -1}, {19685, 1}});
    // Narrowed to float, this is the height the placement test below expects in a stored lap
    // point.
    EXPECT_EQ(static_cast<float>(HeightAtDLat(*state->track, state->Points, kRow, 9842)),
              0.4999746f);
}

class PlacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::SetTraceDLats(*state, {-19685, 19685});
        testing::SetLapFiles(*state, 10, {0.25f, 0.5f, -1.0f, 0.0f, 1.0f, -0.5f});
        SetRow(*state, {{-19685, -1}, {19685, 1}});
        // Trace 0 of the row is the point a straight placement starts from, and its distance is
        // the one the placed points take over.
        TLinePoint& p = state->Points.TracePoints[0][kRow];
        p.X = 3.0f;
        p.Y = 4.0f;
        p.Dist = 123456;
    }
    // The row read is kRow whatever the step. The arc centre and radius are in track units, and
    // the straight tests leave them at zero.
    void Place(int32_t step, int32_t mode, int32_t cx = 0, int32_t cy = 0, int32_t radius = 0) {
        testing::FillLines(*state, [&](const TrackLineTargets& lines) {
            PlaceStepPoints(*state->track, state->Points, lines, step, kRow, cx, cy, radius, mode);
        });
    }
    std::unique_ptr<State> state = MakeState();
};

TEST_F(PlacementTest, StraightModeMovesSidewaysFromTraceZero) {
    // Only the header's DLat changes; the row's own stays at -19685. The sideways move of 9842 /
    // 19685 therefore shows that positions use the header, while the centre height of 0, midway
    // between -1 and 1, comes from the row.
    state->track->Tables.TrkHeader.TraceDLat[0] = -9842;
    Place(2, kStraightMode);
    const TLinePoint& m = state->Points.CenterPoints()[2];
    EXPECT_FLOAT_EQ(m.X, 3.0f);
    EXPECT_FLOAT_EQ(m.Y, static_cast<float>(4.0L + 9842.0L / 19685.0L));
    EXPECT_EQ(m.Z, 0.0f);
    EXPECT_EQ(m.Dist, 123456);
    EXPECT_EQ(m.Color, CenterColor);
    const TLinePoint& lap = state->Points.LapPoints(0)[2];
    EXPECT_FLOAT_EQ(lap.X, m.X);
    EXPECT_FLOAT_EQ(lap.Y, m.Y + 0.25f);
    EXPECT_EQ(lap.DLat, 0.25f);  // scene units, unchanged
    EXPECT_EQ(lap.Dist, 123456);
    EXPECT_EQ(state->Points.LapPoints(1)[2].Z, 0.4999746f);  // e = 0.5 looks up r = 9842
    EXPECT_FLOAT_EQ(state->Points.LapPoints(2)[2].Z, -1.0f);
}

TEST_F(PlacementTest, HeadingsCopiedToTheCentrePointOnly) {
    state->Points.TracePoints[0][kRow].Heading = 1.25f;
    Place(2, kStraightMode);
    EXPECT_EQ(state->Points.CenterPoints()[2].Heading, 1.25f);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(state->Points.LapPoints(k)[2].Heading, 0.0f) << k;
}

TEST_F(PlacementTest, TurnModeUsesTheArcCentreAndRadius) {
    // a = 0: the centre point lies on the +X ray from the arc centre.
    Place(3, kTurnMode, 19685, 2 * 19685, 5 * 19685);
    const TLinePoint& m = state->Points.CenterPoints()[3];
    EXPECT_FLOAT_EQ(m.X, 6.0f);
    EXPECT_FLOAT_EQ(m.Y, 2.0f);
    const TLinePoint& lap = state->Points.LapPoints(4)[3];  // e = 1.0
    EXPECT_FLOAT_EQ(lap.X, 5.0f);
    EXPECT_FLOAT_EQ(lap.Y, 2.0f);
}

TEST_F(PlacementTest, EveryNodeCarriesTheColourSetJustBeforeIt) {
    Scene& scene = state->scene;
    scene.LapColors[3] = {0.1f, 0.2f, 0.3f, 0.4f};
    // Cleared so that a colour left over from setup cannot pass for one set during placement.
    scene.CenterLine()->NodeColor = {};
    Place(0, kStraightMode);
    Place(1, kTurnMode, 0, 0, 19685);
    ASSERT_EQ(scene.CenterLine()->Nodes().size(), 2u);
    EXPECT_EQ(scene.CenterLine()->LineColor, CenterColor);
    for (const TLineNode& node : scene.CenterLine()->Nodes()) EXPECT_EQ(node.Color, CenterColor);
    for (int k = 0; k < 6; ++k) {
        const Line& line = *scene.LapLine(k);
        EXPECT_EQ(line.LineColor, scene.LapColors[k]) << k;
        ASSERT_EQ(line.Nodes().size(), 2u);
        // Steps 0 and 1 were placed in order on empty lines, so node n and the point of step n are
        // the same place.
        for (size_t n = 0; n < 2; ++n) {
            const TLineNode& node = line.Nodes()[n];
            const TLinePoint& point = state->Points.LapPoints(k)[n];
            EXPECT_EQ(node.Color, scene.LapColors[k]);
            EXPECT_EQ(point.Color, scene.LapColors[k]);
            EXPECT_EQ((std::array{node.X, node.Y, node.Z}),
                      (std::array{point.X, point.Y, point.Z}));
        }
    }
}

// Steps at or past the first lap file's count have no lap records: nothing is
// stored and no line grows.
TEST_F(PlacementTest, StepsFromTheRecordCountOnPlaceNothing) {
    // Step 10 is the first one past the ten records. The lines are shared by all the passes, so a
    // node added by one step would also fail the later ones.
    for (int32_t step : {10, 11, 9999, 10000, -1}) {
        Place(step, kStraightMode);
        EXPECT_TRUE(state->scene.CenterLine()->Nodes().empty()) << step;
        for (const Line* line : state->scene.LapLines()) EXPECT_TRUE(line->Nodes().empty()) << step;
    }
    // A placed point would carry the row's distance of 123456, so 0 shows that the table entry was
    // not written.
    EXPECT_EQ(state->Points.CenterPoints()[10].Dist, 0);
    EXPECT_EQ(state->Points.CenterPoints()[11].Dist, 0);
}

}  // namespace
}  // namespace virelap
