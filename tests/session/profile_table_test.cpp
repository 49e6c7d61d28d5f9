// The profile table of a built track: its records, distances, DLats and
// heights, its traces (boundary traces marked) and its lateral extent.
#include "session/profile_table.h"

#include <gtest/gtest.h>

#include "tests/support/gapped_tracks.h"
#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

using ProfileTableTest = OpenFixture;

struct BoundaryCase {
    const char* name;
    int32_t surfaceMin;  // the surface's DLats, track units
    int32_t surfaceMax;
    float lapDLat;  // every record of every lap file, metres
    std::vector<double> traces;
    std::vector<bool> boundary;
    double extentMin;
    double extentMax;
};

TEST_F(ProfileTableTest, TracesMarkTheBoundaryTracesAndTheExtentReachesTheSurfacesAndLaps) {
    constexpr double kM = 19685.0;
    const BoundaryCase cases[] = {
        {"within the traces",
         -900,
         900,
         0.0f,
         {-1000 / kM, 0, 1000 / kM},
         {false, false, false},
         -900 / kM,
         900 / kM},
        {"a surface beyond the max side",
         -900,
         3000,
         0.0f,
         {-1000 / kM, 0, 1000 / kM, 3500 / kM},
         {false, false, false, true},
         -900 / kM,
         3000 / kM},
        // A lap record counts one unit beyond its own DLat: 0.25 m is 4921 units.
        {"laps beyond the min side",
         -900,
         900,
         -0.25f,
         {-4922 / kM - 500 / kM, -1000 / kM, 0, 1000 / kM},
         {true, false, false, false},
         -4922 / kM,
         900 / kM},
        {"both sides",
         -3000,
         3000,
         0.0f,
         {-3500 / kM, -1000 / kM, 0, 1000 / kM, 3500 / kM},
         {true, false, false, false, true},
         -3000 / kM,
         3000 / kM},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        writer::WriteLapFiles(dir.path(), writer::SameLaps(writer::UniformLap(100, c.lapDLat)));
        const writer::TrkFile trk = writer::TrackBuilder({-1000, 0, 1000})
                                        .Straight(100000)
                                        .Surface(c.surfaceMin, c.surfaceMax)
                                        .Straight(100000)
                                        .Build();
        Open(Put("TRACK.TRK", writer::Serialize(trk)));
        ExpectCompleted();
        const ProfileTable table = MakeProfileTable(*state);
        ASSERT_EQ(table.Traces.size(), c.traces.size());
        for (size_t j = 0; j < c.traces.size(); ++j) {
            EXPECT_DOUBLE_EQ(table.Traces[j].DLat, c.traces[j]) << j;
            EXPECT_EQ(table.Traces[j].Boundary, c.boundary[j]) << j;
        }
        EXPECT_DOUBLE_EQ(table.ExtentMin, c.extentMin);
        EXPECT_DOUBLE_EQ(table.ExtentMax, c.extentMax);
    }
}

TEST_F(ProfileTableTest, RecordsAreThePointsTheBuildPlacedAtStepLengths) {
    // 200050 track units over 100 records: steps of 2000, 101 steps walked,
    // 100 points placed.
    writer::LapSet laps = writer::SameLaps(writer::UniformLap(100, 0.0f));
    for (size_t i = 0; i < laps.size(); ++i) {
        for (size_t k = 0; k < laps[i].DLat.size(); ++k) {
            laps[i].DLat[k] = 0.01f * static_cast<float>(i) - 0.0001f * static_cast<float>(k);
        }
    }
    writer::WriteLapFiles(dir.path(), laps);
    const writer::TrkFile trk = writer::TrackBuilder({-1000, 0, 1000})
                                    .Height(3000)
                                    .Straight(100000)
                                    .Straight(100050)
                                    .Build();
    Open(Put("TRACK.TRK", writer::Serialize(trk)));
    ExpectCompleted();
    const ProfileTable table = MakeProfileTable(*state);
    ASSERT_EQ(table.Records(), 100);
    EXPECT_DOUBLE_EQ(table.StepMetres, 2000 / 19685.0);
    for (size_t k : {0u, 1u, 57u, 99u}) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(table.Distance[k], static_cast<double>(k) * 2000 / 19685.0);
        EXPECT_EQ(table.Lines[0].DLat[k], 0.0f);
        EXPECT_EQ(table.Lines[0].Height[k], state->Points.CenterPoints()[k].Z);
        for (int i = 0; i < kLapFileCount; ++i) {
            EXPECT_EQ(table.Lines[static_cast<size_t>(i) + 1].DLat[k], laps[i].DLat[k]);
            EXPECT_EQ(table.Lines[static_cast<size_t>(i) + 1].Height[k],
                      state->Points.LapPoints(i)[k].Z);
        }
    }
    EXPECT_NEAR(table.Lines[3].Height[10], 3000 / 19685.0, 1e-6);

    // The nearest record, clamped to the records there are.
    EXPECT_EQ(table.NearestRecord(-5.0), 0);
    EXPECT_EQ(table.NearestRecord(table.Distance[41] + 0.4 * table.StepMetres), 41);
    EXPECT_EQ(table.NearestRecord(table.Distance[41] + 0.6 * table.StepMetres), 42);
    EXPECT_EQ(table.NearestRecord(1e9), 99);

    // A second track of fewer records leaves none of the first behind.
    writer::WriteLapFiles(dir.path(), writer::SameLaps(writer::UniformLap(40, 0.0f)));
    Open(Put("TRACK.TRK", writer::Serialize(trk)));
    ExpectCompleted();
    const ProfileTable smaller = MakeProfileTable(*state);
    EXPECT_EQ(smaller.Records(), 40);
    EXPECT_EQ(smaller.Lines[6].DLat.size(), 40u);
}

// A step that no segment holds places nothing: its record is not listed, and
// the records on either side of a gap lie in two stretches.
TEST_F(ProfileTableTest, RecordsTheBuildNeverPlacedAreNotListed) {
    writer::WriteLapFiles(dir.path(), GappedLaps());
    for (const GappedTrack& track : GappedTracks()) {
        SCOPED_TRACE(track.name);
        Open(Put("TRACK.TRK", writer::Serialize(track.trk)));
        ExpectCompleted();
        const ProfileTable table = MakeProfileTable(*state);
        EXPECT_EQ(table.Record, track.placed);
        ASSERT_EQ(table.Distance.size(), track.placed.size());
        for (size_t i = 0; i < track.placed.size(); ++i) {
            const auto k = static_cast<size_t>(track.placed[i]);
            EXPECT_DOUBLE_EQ(table.Distance[i], static_cast<double>(k) * 2500 / 19685.0) << k;
            EXPECT_EQ(table.Lines[0].Height[i], state->Points.CenterPoints()[k].Z) << k;
            EXPECT_EQ(table.Lines[4].DLat[i], state->track->LapFiles[3].Records[k].DLat) << k;
            EXPECT_EQ(table.Lines[4].Height[i], state->Points.LapPoints(3)[k].Z) << k;
        }
        // One stretch per run of consecutive records.
        std::vector<std::vector<int32_t>> stretches;
        for (const ProfileRun& run : table.Runs()) {
            stretches.emplace_back(table.Record.begin() + static_cast<ptrdiff_t>(run.Begin),
                                   table.Record.begin() + static_cast<ptrdiff_t>(run.End));
        }
        for (size_t r = 1; r < stretches.size(); ++r) {
            EXPECT_GT(stretches[r].front(), stretches[r - 1].back() + 1) << r;
        }
        EXPECT_EQ(stretches.size(), track.placed.front() == 0 ? 2u : 1u);
        // The nearest record is a listed one: the gap's middle goes to its nearer side.
        EXPECT_EQ(table.NearestRecord(0.0), track.placed.front());
        EXPECT_EQ(table.NearestRecord(table.DistanceOf(21) - 0.01),
                  track.placed.front() == 0 ? 19 : 21);
        EXPECT_EQ(table.NearestRecord(table.DistanceOf(21) + 0.01),
                  track.placed.front() == 0 ? 23 : 21);
    }
}

// Follow's point and a click in the profiles go by record number, also where
// records before it were never placed and the rows no longer count as records.
TEST_F(ProfileTableTest, FollowsMarkAndAClickFindTheirRecordByNumber) {
    writer::WriteLapFiles(dir.path(), GappedLaps());
    for (const GappedTrack& track : GappedTracks()) {
        SCOPED_TRACE(track.name);
        Open(Put("TRACK.TRK", writer::Serialize(track.trk)));
        ExpectCompleted();
        const ProfileTable table = MakeProfileTable(*state);
        ASSERT_GT(state->FollowLast, 30);
        state->FollowIndex = 30;
        state->followClock.Enabled = false;
        EXPECT_EQ(FollowDistanceOf(*state, table, 1), std::nullopt) << "Follow is off";
        state->followClock.Enabled = true;
        EXPECT_EQ(FollowDistanceOf(*state, table, 1), table.DistanceOf(30));
        EXPECT_EQ(FollowDistanceOf(*state, table, kFollowLineCount), std::nullopt);

        ASSERT_TRUE(MoveTargetAlong(*state, table, table.DistanceOf(30) + 0.01));
        const TLinePoint& centre = state->Points.CenterPoints()[30];
        EXPECT_EQ(state->scene.target.Position.X, centre.X);
        EXPECT_EQ(state->scene.target.Position.Y, centre.Y);
        EXPECT_EQ(state->scene.target.Position.Z, centre.Z);
    }
}

TEST(ProfileTableEmptyTest, BeforeAnyOpenThereAreNoRecords) {
    const std::unique_ptr<State> state = MakeState();
    const ProfileTable table = MakeProfileTable(*state);
    EXPECT_EQ(table.Records(), 0);
    EXPECT_TRUE(table.Traces.empty());
    EXPECT_EQ(table.NearestRecord(3.0), -1);
    EXPECT_FALSE(MoveTargetAlong(*state, table, 3.0));
}

}  // namespace
}  // namespace virelap::testing
