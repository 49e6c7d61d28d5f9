// A closed circuit of straights and left and right turns laid end to end:
// the lines must run round it and close, and every lap line must lie across
// the track where its DLat says, on straights and in turns alike.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "geometry/geometry.h"
#include "session/rebuild.h"
#include "support/told.h"
#include "tests/support/track_fixture.h"

namespace virelap {
namespace {

constexpr int32_t kQuarter = 1 << 29;  // 90 degrees of TurnAngle
constexpr int32_t R = 100000;

std::unique_ptr<State> Circuit() {
    auto state = MakeState();
    testing::SetTraceDLats(*state, {-60000, 0, 60000});
    // A rectangle with an S-bend in its last side; it closes on the origin.
    testing::LayCircuit(*state, {{500000, 0, 0},
                                 {0, kQuarter, R},
                                 {400000, 0, 0},
                                 {0, kQuarter, R},
                                 {300000, 0, 0},
                                 {0, kQuarter, R},
                                 {100000, 0, 0},
                                 {0, -kQuarter, R},
                                 {0, kQuarter, R},
                                 {100000, 0, 0},
                                 {0, kQuarter, R}});
    // MaxRace runs beyond the last trace and a surface beyond the first, so
    // both boundary traces are added.
    testing::SetLapFiles(*state, 1000, {-2.5f, -1.0f, 0.0f, 0.75f, 3.5f, 1.5f});
    TSegmentRecord& first = state->track->Tables.Segments[0];
    first.Header.SurfaceCount = 1;
    first.Surfaces[0] = {-70000, 65000, {}};
    return state;
}

float Distance(const TLinePoint& a, const TLinePoint& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

TEST(Circuit, CentreLineClosesAndLapLinesLieAcrossTheTrack) {
    auto state = Circuit();
    testing::Told told;
    told.Add(CleanTrack(*state));
    told.Add(BuildScene(*state));
    const TTrkHeader& header = state->track->Tables.TrkHeader;
    ASSERT_EQ(header.TraceCount, 5);
    const int32_t steps = state->progress.Position;
    ASSERT_EQ(steps, 1001);
    const float stepLength = static_cast<float>(header.TrackLength / 1000) / 19685.0f;

    // The closing node repeats the first, and the last point walked lies one
    // step before it, round the circuit.
    const Line& centre = *state->scene.CenterLine();
    ASSERT_EQ(centre.Nodes().size(), 1001u);
    EXPECT_EQ(centre.Nodes().back().X, centre.Nodes().front().X);
    EXPECT_EQ(centre.Nodes().back().Y, centre.Nodes().front().Y);
    const PointLine& centrePoints = state->Points.CenterPoints();
    const float gap = Distance(centrePoints[999], centrePoints[0]);
    EXPECT_GT(gap, 0.5f * stepLength);
    EXPECT_LT(gap, 1.5f * stepLength);
    for (int32_t k = 1; k < 1000; ++k) {
        EXPECT_NEAR(Distance(centrePoints[k], centrePoints[k - 1]), stepLength, 1e-3f) << k;
    }

    // The step rows, found by their track distance: start and end rows lie
    // strictly between step points.
    const int32_t stepLengthUnits = header.TrackLength / 1000;
    std::map<int32_t, int32_t> stepRow;
    const size_t rows = state->scene.TraceLine(0)->Nodes().size();
    for (size_t row = 0; row < rows; ++row) {
        const int32_t dist = state->Points.TracePoints[0][row].Dist;
        if (dist % stepLengthUnits == 0)
            stepRow[dist / stepLengthUnits] = static_cast<int32_t>(row);
    }
    ASSERT_EQ(stepRow.size(), 1001u);

    const int last = header.TraceCount - 1;
    const long double minDLat = header.TraceDLat[0];
    const long double maxDLat = header.TraceDLat[last];
    for (int32_t k = 0; k < 1000; ++k) {
        const TLinePoint& a = state->Points.TracePoints[0][stepRow[k]];
        const TLinePoint& b = state->Points.TracePoints[last][stepRow[k]];
        for (int lap = 0; lap < 6; ++lap) {
            const TLinePoint& p = state->Points.LapPoints(lap)[k];
            const long double f = (p.DLat * 19685.0L - minDLat) / (maxDLat - minDLat);
            ASSERT_GT(f, 0.0L);
            ASSERT_LT(f, 1.0L);
            EXPECT_NEAR(p.X, a.X + f * (b.X - a.X), 2e-3) << "step " << k << " lap " << lap;
            EXPECT_NEAR(p.Y, a.Y + f * (b.Y - a.Y), 2e-3) << "step " << k << " lap " << lap;
            // Heights rise with the trace index, so the lap point's lies between.
            EXPECT_GE(p.Z, a.Z);
            EXPECT_LE(p.Z, b.Z);
        }
    }
}

}  // namespace
}  // namespace virelap
