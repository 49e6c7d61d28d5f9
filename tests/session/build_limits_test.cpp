// What the line build needs of a track, checked before the scene changes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

using writer::LapSet;
using writer::TrkFile;

class BuildLimitsTest : public OpenFixture {
  protected:
    // One track with its lap files, and the refusal that opening them must give, word for word.
    struct Case {
        const char* what;
        TrkFile trk;
        LapSet laps;
        std::optional<std::string> refusal;  // none: accepted
    };
    // The lap files go into the folder before the track is opened there, replacing those of the
    // case before. told is reset so that the log and the messages belong to this case alone.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            writer::WriteLapFiles(dir.path(), c.laps);
            told = Told{};
            Open(Put("TRACK.TRK", Serialize(c.trk)));
            if (!c.refusal) {
                ExpectCompleted();
            } else {
                ExpectStopped(OpenOutcome::Refused, Error(*c.refusal), true);
                // The last log line shows when the refusal came: after the pit lane file was
                // loaded and before any later stage reported.
                EXPECT_EQ(told.log.back(), "Pit.LP Loaded...");
            }
        }
    }
    static TrkFile Straight(int32_t length) {
        return writer::TrackBuilder({-1000, 0, 1000}).Straight(length).Build();
    }
    static LapSet Laps(int32_t records) { return writer::SameLaps(writer::UniformLap(records, 0)); }
    // Changes the stated count only and leaves the 100 lateral positions in place, so the count
    // alone decides the case. Entry 0 is the file that the messages call MinRace.LP.
    static LapSet WithCount(int32_t count) {
        LapSet laps = Laps(100);
        laps[0].RecordCount = count;
        return laps;
    }
    // Entry 2 is Race.LP. A record in the middle of the lap shows that the check looks beyond the
    // first one and names the record it found.
    static LapSet RaceRecord17(float dlat) {
        LapSet laps = Laps(100);
        laps[2].DLat[17] = dlat;
        return laps;
    }
};

TEST_F(BuildLimitsTest, MinRaceRecordCount) {
    // Both ends of the range are accepted, 1 and 10000, and their neighbours 0 and 10001 are
    // refused. The 10000 records lie on 100000 units, so the step is a whole 10.
    Run({
        {"one record", Straight(200000), WithCount(1), std::nullopt},
        {"10000 records", Straight(100000), Laps(10000), std::nullopt},
        {"no records", Straight(200000), WithCount(0),
         "MinRace.LP has 0 records; 1 to 10000 are supported."},
        {"-1 records", Straight(200000), WithCount(-1),
         "MinRace.LP has -1 records; 1 to 10000 are supported."},
        {"10001 records", Straight(200000), WithCount(10001),
         "MinRace.LP has 10001 records; 1 to 10000 are supported."},
    });
}

TEST_F(BuildLimitsTest, LateralPositionsOfTheRecordsUsed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    LapSet beyondCount = Laps(100);
    // The count stays at 100 while the values grow to 101, so index 100 lies just past the last
    // record in use.
    beyondCount[2].DLat.push_back(nan);  // record 100 is not used
    const TrkFile trk = SimpleTrk();
    auto refusal = [](const std::string& dlat) {
        return "Race.LP record 17 has the lateral position " + dlat +
               "; it must lie within 100000 of the centre line.";
    };
    // The limit itself is refused, so the accepted cases use the float next to it on the inner
    // side, about 99999.992. The infinities and nan need cases of their own; nan in particular
    // compares false with any bound.
    Run({
        {"just inside", trk, RaceRecord17(std::nextafter(100000.0f, 0.0f)), std::nullopt},
        {"just inside, min side", trk, RaceRecord17(-std::nextafter(100000.0f, 0.0f)),
         std::nullopt},
        {"a record beyond the count", trk, beyondCount, std::nullopt},
        {"nan", trk, RaceRecord17(nan), refusal("nan")},
        {"inf", trk, RaceRecord17(inf), refusal("inf")},
        {"-inf", trk, RaceRecord17(-inf), refusal("-inf")},
        {"100000", trk, RaceRecord17(100000.0f), refusal("100000")},
        {"-100000.5", trk, RaceRecord17(-100000.5f), refusal("-100000.5")},
    });
}

TEST_F(BuildLimitsTest, StepLength) {
    // The step is the track length divided by the record count in whole units. 400 / 400 gives 1,
    // the smallest step allowed, while 300 / 400 would give 0.
    Run({
        {"a step of 1", Straight(400), Laps(400), std::nullopt},
        {"shorter than the records", Straight(300), Laps(400),
         "TRACK.TRK is 300 units long, shorter than the 400 records of MinRace.LP: a step must "
         "be at least 1 unit."},
    });
    TrkFile negative = Straight(300);
    // Only the header's length is replaced; the segment keeps its 300 units. The message must
    // quote the header's value with its sign.
    negative.TrackLength = -4000;
    Run({{"negative length", negative, Laps(400),
          "TRACK.TRK is -4000 units long, shorter than the 400 records of MinRace.LP: a step "
          "must be at least 1 unit."}});
}

TEST_F(BuildLimitsTest, SizeOfTheWalk) {
    // The header claims 20000 units, the segment runs 30000: 15000 steps of 2.
    TrkFile longSegment = Straight(30000);
    longSegment.TrackLength = 20000;
    // A first segment shorter than a step adds rows of its own beyond one per step.
    TrkFile shortFirst = writer::TrackBuilder({-1000, 0, 1000}).Straight(5).Straight(99995).Build();
    // The first case sits exactly on both limits: 100000 units in 10000 steps of 10. The last has
    // the same length and step, but its first segment ends at 5, between the step points 0 and 10,
    // and that extra row exceeds the limit on points while the steps still fit.
    Run({
        {"10000 steps and rows", Straight(100000), Laps(10000), std::nullopt},
        {"too many steps", longSegment, Laps(10000),
         "TRACK.TRK needs more than 10000 steps at a step of 2 units; at most 10000 are "
         "supported."},
        {"too many rows", shortFirst, Laps(10000),
         "TRACK.TRK needs more than 10000 points per trace; at most 10000 are supported."},
    });
}

}  // namespace
}  // namespace virelap::testing
