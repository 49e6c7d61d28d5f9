// The lap line check on small straight tracks: 100 m segments with traces at
// +-10 m and one surface from -8 m to +8 m, a record every metre, every line
// on the centre line unless a case moves one.
#include "geometry/lap_line_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "geometry/lap_line_rows.h"

namespace virelap {
namespace {

// Track units in a metre. Headers, traces and surfaces are in these units, while lap records hold
// metres, so the two sides of a comparison differ by this factor.
constexpr int32_t kMetre = 19685;
constexpr int32_t kSegmentLength = 100 * kMetre;
// Indices into the lap files and into the check's figures and line options; the expected texts
// name them Race.LP and Pit.LP.
constexpr int kRace = 2;
constexpr int kPit = 5;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A DLat in metres of lap file `file` at record `record`.
using Path = std::function<float(int file, int32_t record)>;

// The surface of one segment, in track units. With Surfaced false the segment gets no surface at
// all, so there is no edge to judge a record against.
struct Road {
    int32_t Min = -8 * kMetre;
    int32_t Max = 8 * kMetre;
    bool Surfaced = true;
};

// Everything one check reads, from a single build: the track, the points placed from it and the
// boundary traces added to it. Check can be run repeatedly with different options.
struct Built {
    std::unique_ptr<Track> track = std::make_unique<Track>();
    std::unique_ptr<PointTables> points = std::make_unique<PointTables>();
    BoundaryTraces added;

    LapLineCheck Check(const LapLineCheckOptions& options = {}) const {
        return CheckLapLines(*track, *points, added, options);
    }
};

// Straight segments along +x, one per road; `records` lap records over the
// track's length (one a metre unless `trackLength` says otherwise); then the
// boundary traces and the build, as an open runs them.
Built Straights(const std::vector<Road>& roads, const Path& path, int32_t records = -1,
                int32_t trackLength = -1) {
    Built built;
    TrackTables& tables = built.track->Tables;
    TTrkHeader& header = tables.TrkHeader;
    header.TraceCount = 2;
    header.TraceDLat[0] = -10 * kMetre;
    header.TraceDLat[1] = 10 * kMetre;
    header.SegmentCount = static_cast<int32_t>(roads.size());
    // Three roads give 300 m and 300 records, so a step is 5905500 / 300 = 19685 units, exactly
    // one metre.
    header.TrackLength =
        trackLength >= 0 ? trackLength : static_cast<int32_t>(roads.size()) * kSegmentLength;
    for (size_t s = 0; s < roads.size(); ++s) {
        TSegmentRecord& segment = tables.Segments[s];
        segment.Header.Kind = kKindStraight;
        segment.Header.Start = static_cast<int32_t>(s) * kSegmentLength;
        segment.Header.Length = kSegmentLength;
        for (size_t j = 0; j < 2; ++j) {
            // The segment starts at its own distance along x and its traces lie at their DLats
            // along y, so on these tracks a sideways shift is simply a change in y.
            segment.Traces[j].X = segment.Header.Start;
            segment.Traces[j].Y = header.TraceDLat[j];
        }
        if (roads[s].Surfaced) {
            segment.Header.SurfaceCount = 1;
            segment.Surfaces[0].DLatStart = roads[s].Min;
            segment.Surfaces[0].DLatEnd = roads[s].Max;
        }
    }
    const int32_t count = records >= 0 ? records : static_cast<int32_t>(roads.size()) * 100;
    // The count is set on the first lap file only, and the placement takes the number of steps
    // from there. The records themselves are filled for each file.
    built.track->LapFiles[0].RecordCount = count;
    for (int file = 0; file < kLapFileCount; ++file) {
        for (int32_t n = 0; n < count; ++n) {
            built.track->LapFiles[static_cast<size_t>(file)].Records[static_cast<size_t>(n)].DLat =
                path(file, n);
        }
    }
    // This has to follow the filling of surfaces and records, which decide whether a trace is
    // needed, and come before the build, so that the point rows include any added trace. The empty
    // targets mean that points are wanted but no scene lines.
    built.added = AddBoundaryTraces(*built.track);
    BuildTrackLines(*built.track, *built.points, TrackLineTargets{});
    return built;
}

// Every line on the centre line but Race.LP, which follows `race`.
Path RaceOnly(std::function<float(int32_t)> race) {
    // The function is captured by value because the returned path outlives this call.
    return [race](int file, int32_t n) { return file == kRace ? race(n) : 0.0f; };
}

std::vector<std::string> TextsOf(const LapLineCheck& check) {
    std::vector<std::string> texts;
    for (const LineFindingRow& row : LineFindingRows(check)) texts.push_back(row.Text);
    return texts;
}

const std::vector<Road> kThree(3);

TEST(LapLineCheck, FindingsOfSmallTracks) {
    struct Case {
        const char* name;
        std::vector<Road> roads;
        Path path;
        std::vector<std::string> findings;
    };
    const float pi = 3.14159265f;
    // Off-road figures are measured from the surface edge, not the trace: -11 m against an edge at
    // -8 m is 3.00 m. A run may wrap round the start of the lap, which is why one finding can read
    // 200 to 99. Where several records share the largest figure, the first of the run is named. In
    // the case of extremes, 100000 m is about 1.97e9 track units and still fits an int32, so the
    // first segment's surface contains it.
    const Case cases[] = {
        {"every line on the centre line", kThree, RaceOnly([](int32_t) { return 0.0f; }), {}},
        {"a record pushed 5 m sideways: one kink over its neighbours",
         kThree,
         RaceOnly([](int32_t n) { return n == 150 ? 5.0f : 0.0f; }),
         {"Race.LP records 149\u2013151, segment 1: kink of 157.4 deg at record 150"}},
        {"a smooth lane change of 6 m over 50 m, and back",
         kThree,
         RaceOnly([pi](int32_t n) {
             // The cosine starts and ends with no slope. Its direction changes by at most about
             // 0.7 degrees per record, well under the kink limit, and its peak of 6 m stays within
             // the 8 m edge.
             const float d = static_cast<float>(n);
             if (n <= 120 || n >= 270) return 0.0f;
             if (n < 170) return 3.0f - 3.0f * std::cos(pi * (d - 120.0f) / 50.0f);
             if (n <= 220) return 6.0f;
             return 3.0f + 3.0f * std::cos(pi * (d - 220.0f) / 50.0f);
         }),
         {}},
        {"a run off the max side, eased in and out",
         kThree,
         RaceOnly([pi](int32_t n) {
             // From 0 to 11 m and back over 100 m each side of a plateau.
             const float d = static_cast<float>(n);
             // The curve passes 8 m where the cosine falls below -2.5 / 5.5, about 32.5 records
             // in, so record 83 is the first off the road and, by symmetry, 217 the last. The
             // plateau at 11 m is 3 m out and begins at record 100.
             if (n < 50 || n > 250) return 0.0f;
             if (n < 100) return 5.5f - 5.5f * std::cos(pi * (d - 50.0f) / 50.0f);
             if (n <= 200) return 11.0f;
             return 5.5f + 5.5f * std::cos(pi * (d - 200.0f) / 50.0f);
         }),
         {"Race.LP records 83\u2013217, segments 0\u20132: off the road on the max side, at most "
          "3.00 m at record 100"}},
        {"a run off the min side at a step: the run and a kink at each end",
         kThree,
         RaceOnly([](int32_t n) { return n >= 120 && n < 160 ? -11.0f : 0.0f; }),
         {"Race.LP records 119\u2013120, segment 1: kink of 84.8 deg at record 119",
          "Race.LP records 120\u2013159, segment 1: off the road on the min side, at most 3.00 m "
          "at record 120",
          "Race.LP records 159\u2013160, segment 1: kink of 84.8 deg at record 159"}},
        {"a segment without surfaces is not judged",
         {Road{}, Road{0, 0, false}, Road{}},
         RaceOnly([](int32_t) { return 9.0f; }),
         {"Race.LP records 200\u201399, segments 2\u20130: off the road on the max side, at most "
          "1.00 m at record 200"}},
        {"a line all off the road is one finding",
         kThree,
         RaceOnly([](int32_t) { return -9.5f; }),
         {"Race.LP records 0\u2013299, segments 0\u20132: off the road on the min side, at most "
          "1.50 m at record 0"}},
        {"a kink across the start of the lap",
         kThree,
         RaceOnly([](int32_t n) { return n == 0 ? 2.0f : 0.0f; }),
         {"Race.LP records 299\u20131, segments 2\u20130: kink of 126.9 deg at record 0"}},
        {"not a number and infinity, each one finding and no kink beside them",
         kThree,
         RaceOnly([](int32_t n) { return n == 50    ? kNan
                                         : n == 200 ? kInf
                                                    : 0.0f; }),
         {"Race.LP record 50, segment 0: not a number",
          "Race.LP record 200, segment 2: not a number"}},
        {"surfaces at the int32 extremes and DLats as far from the centre line as a track takes",
         {Road{INT32_MIN, INT32_MAX}, Road{-1, INT32_MAX}, Road{}},
         RaceOnly([](int32_t n) { return n < 100   ? 1.0e5f
                                         : n < 200 ? -1.0e5f
                                                   : 0.0f; }),
         {"Race.LP records 299\u20130, segments 2\u20130: kink of 90.0 deg at record 299",
          "Race.LP records 99\u2013100, segments 0\u20131: kink of 90.0 deg at record 99",
          "Race.LP records 100\u2013199, segment 1: off the road on the min side, at most "
          "100000.00 m at record 100",
          "Race.LP records 199\u2013200, segments 1\u20132: kink of 90.0 deg at record 199"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Built built = Straights(c.roads, c.path);
        // The whole list is compared, so an extra finding, a missing one or a changed order fails
        // the case.
        EXPECT_EQ(TextsOf(built.Check()), c.findings);
    }
}

TEST(LapLineCheck, FiguresOfEachLine) {
    const Built built =
        Straights(kThree, RaceOnly([](int32_t n) { return n >= 120 && n < 160 ? -11.0f : 0.0f; }));
    // A line's length includes the way back to its first point: 299 m out and 299 m back make 598.
    // The largest step counts only the sideways change, so it is 0 for a line that stays on the
    // centre.
    const LapLineCheck check = built.Check();
    EXPECT_EQ(check.RecordsPlaced, 300);
    EXPECT_EQ(check.SegmentsWithoutSurfaces, 0);
    // The line closes on its first point, 299 m back along the straight.
    EXPECT_EQ(LineFiguresText(0, check.Figures[0]),
              "MinRace.LP: 598.00 m long, largest step 0.00 m at record 0, 0 records off the road");
    const LapLineFigures& race = check.Figures[kRace];
    EXPECT_TRUE(race.Judged);
    // Records 120 to 159 are off the road. The steps into and out of that run are both 11 m; the
    // figure names the record at which the first one arrives.
    EXPECT_EQ(race.RecordsOffRoad, 40);
    EXPECT_EQ(race.LargestStepMetres, 11.0);
    EXPECT_EQ(race.LargestStepAt, 120);
    // Two steps of a metre along and 11 m across.
    EXPECT_NEAR(race.LengthMetres, 297.0 + 2.0 * std::hypot(1.0, 11.0) + 299.0, 1e-2);
}

TEST(LapLineCheck, LinesLeftOutAndTheKinkLimit) {
    const Built built =
        Straights(kThree, RaceOnly([](int32_t n) { return n == 150 ? 0.1f : 0.0f; }));
    // atan(0.1) is 5.7 degrees: a kink of 11.4 at record 150 and 5.7 beside it.
    EXPECT_EQ(
        TextsOf(built.Check()),
        std::vector<std::string>{"Race.LP record 150, segment 1: kink of 11.4 deg at record 150"});
    // Just above the 11.4 degrees at record 150, so nothing is left to report.
    LapLineCheckOptions wide;
    wide.KinkDegrees = 12.0;
    EXPECT_EQ(TextsOf(built.Check(wide)), std::vector<std::string>{});
    // Below the 5.7 degrees of the neighbouring records, so they now join the finding and widen it
    // to 149 to 151.
    LapLineCheckOptions narrow;
    narrow.KinkDegrees = 5.0;
    EXPECT_EQ(TextsOf(built.Check(narrow)),
              std::vector<std::string>{
                  "Race.LP records 149\u2013151, segment 1: kink of 11.4 deg at record 150"});
    // Leaving a line out drops its findings and marks its figures as not judged, while the other
    // lines are still judged.
    LapLineCheckOptions withoutRace;
    withoutRace.Lines[kRace] = false;
    const LapLineCheck check = built.Check(withoutRace);
    EXPECT_TRUE(check.Findings.empty());
    EXPECT_FALSE(check.Figures[kRace].Judged);
    EXPECT_TRUE(check.Figures[kPit].Judged);
}

// What pushed each boundary trace out: a lap record on the max side, a
// surface on the min side.
TEST(LapLineCheck, WhyEachBoundaryTraceWasAdded) {
    // The traces lie at 10 m either side. The surface at -11 m passes the min side by 1 m and the
    // pit record at 13.2 m passes the max side by 3.2 m, so each side has exactly one cause to
    // name.
    const Built built =
        Straights({Road{}, Road{}, Road{-11 * kMetre, 8 * kMetre}},
                  [](int file, int32_t n) { return file == kPit && n == 123 ? 13.2f : 0.0f; });
    ASSERT_TRUE(built.added.MinSide && built.added.MaxSide);
    const LapLineCheck check = built.Check();
    // The min side's reason comes first, then the max side's.
    ASSERT_EQ(check.BoundaryReasons.size(), 2u);
    EXPECT_EQ(BoundaryReasonText(check.BoundaryReasons[0]),
              "Surface 0 of segment 2, 1.00 m beyond the min-side trace");
    EXPECT_EQ(BoundaryReasonText(check.BoundaryReasons[1]),
              "Pit.LP record 123, 3.20 m beyond the max-side trace");

    // Surfaces reaching 8 m and lines on the centre stay inside the traces, so no trace is added
    // and there is nothing to explain.
    const Built within = Straights(kThree, RaceOnly([](int32_t) { return 0.0f; }));
    EXPECT_TRUE(within.Check().BoundaryReasons.empty());
}

// Tracks whose records give no direction, or none at all: a precise finding
// or none, and no crash.
TEST(LapLineCheck, TracksWithFewOrNoSteps) {
    // One metre past the surface edge but still inside the trace at 10 m, so the road finding
    // appears without a boundary trace being added.
    const Path offMax = RaceOnly([](int32_t) { return 9.0f; });
    {
        SCOPED_TRACE("no segments: nothing placed");
        // The length is passed in because zero roads would otherwise give zero. The ten records
        // have no segment to lie on, so none is placed and the line has no length.
        const Built built = Straights({}, offMax, 10, 1000);
        const LapLineCheck check = built.Check();
        EXPECT_EQ(check.RecordsPlaced, 0);
        EXPECT_TRUE(check.Findings.empty());
        EXPECT_EQ(check.Figures[kRace].LengthMetres, 0.0);
    }
    {
        SCOPED_TRACE("a single record");
        // With one record the next and the previous are the record itself, so there is no kink,
        // but its place on the road is still judged.
        const Built built = Straights({Road{}}, offMax, 1);
        EXPECT_EQ(TextsOf(built.Check()),
                  std::vector<std::string>{"Race.LP record 0, segment 0: off the road on the max "
                                           "side, at most 1.00 m at record 0"});
    }
    {
        SCOPED_TRACE("a step length of 0: no direction, the road still judged");
        // 5 / 10 is 0 in whole numbers, so all ten records fall on the segment's start. The jump
        // to 9 m at record 3 has no step length to be measured against and must not be reported as
        // a kink.
        const Built built =
            Straights({Road{}}, RaceOnly([](int32_t n) { return n == 3 ? 9.0f : 0.0f; }), 10, 5);
        const LapLineCheck check = built.Check();
        EXPECT_EQ(check.RecordsPlaced, 10);
        EXPECT_EQ(TextsOf(check),
                  std::vector<std::string>{"Race.LP record 3, segment 0: off the road on the max "
                                           "side, at most 1.00 m at record 3"});
    }
    {
        SCOPED_TRACE("a negative step length: a run off the road is still one finding");
        const Built built = Straights({Road{}}, offMax, 10, -1000);
        EXPECT_EQ(TextsOf(built.Check()),
                  std::vector<std::string>{"Race.LP records 0\u20139, segment 0: off the road on "
                                           "the max side, at most 1.00 m at record 0"});
    }
}

}  // namespace
}  // namespace virelap
