// Edit > Go To...: each kind of place is framed from the camera's direction,
// and a place that is not on the track is said in words.
#include "session/go_to.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "tests/support/open_fixture.h"
#include "tests/support/pixel_of.h"
#include "viewer/view_fit.h"

namespace virelap::testing {
namespace {

// The middle of this view is pixel (400, 300), from which the checks below measure.
constexpr ViewportSize kView{800, 600};

class GoToTest : public OpenFixture {
  protected:
    void SetUp() override {
        Open(PutTrack(SimpleTrk()));
        ASSERT_TRUE(result.Completed());
        WholeTrack(state->scene, kView);
        // Moving the camera sideways gives a direction other than the one WholeTrack set, so a
        // GoTo that simply reset the view would not pass for one that keeps it.
        state->scene.camera.MoveTo(state->scene.camera.Position.X - 3.0f,
                                   state->scene.camera.Position.Y - 4.0f,
                                   state->scene.camera.Position.Z);
        // Taken last, after the camera has its final place, because the later checks compare with
        // this direction.
        back = Direction();
    }
    // The unit vector from the target to the camera. It divides by their distance, so the two must
    // not coincide.
    Vec3 Direction() const {
        const Vec3 v = ToVec3(state->scene.camera.Position) - ToVec3(state->scene.target.Position);
        return (1.0L / Length(v)) * v;
    }
    std::optional<std::string> Go(GoToKind kind, double value) {
        return GoTo(*state, back, kView, kind, value);
    }
    // Compares directions only, so the camera may come closer or move away. The tolerance allows
    // for positions stored as floats.
    void ExpectDirectionKept() const {
        const Vec3 now = Direction();
        EXPECT_NEAR(static_cast<double>(now.X), static_cast<double>(back.X), 1e-4);
        EXPECT_NEAR(static_cast<double>(now.Y), static_cast<double>(back.Y), 1e-4);
        EXPECT_NEAR(static_cast<double>(now.Z), static_cast<double>(back.Z), 1e-4);
    }
    Vec3 back;
};

TEST_F(GoToTest, ARecordOrADistanceShowsTheCrossSectionThere) {
    struct Case {
        GoToKind kind;
        double value;
        // The record whose centre point must be the target. A distance goes to the nearest record:
        // 2.0 / 0.1016 is about 19.7 and gives 20, and 10.0 / 0.1016 is about 98.4 and gives 98.
        size_t record;
    };
    // Records lie 2000 track units, 0.1016 m, apart.
    const Case cases[] = {{GoToKind::Record, 40, 40},
                          {GoToKind::Record, 0, 0},
                          {GoToKind::Distance, 2.0, 20},
                          {GoToKind::Distance, 10.0, 98}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_EQ(Go(c.kind, c.value), std::nullopt);
        const TLinePoint& centre = state->Points.CenterPoints()[c.record];
        EXPECT_NEAR(state->scene.target.Position.X, centre.X, 1e-3);
        EXPECT_NEAR(state->scene.target.Position.Y, centre.Y, 1e-3);
        ExpectDirectionKept();
        // The narrow track is framed as ten metres across, a third of the view.
        const auto east = PixelOf(state->scene.camera, kView, centre.X + 5.0, centre.Y, centre.Z);
        ASSERT_TRUE(east.has_value());
        // A point 5 m east of the centre must land clearly away from the middle, yet within 300
        // pixels of it. The wide range leaves room for the slanted view.
        EXPECT_GT(std::hypot(east->x - 400, east->y - 300), 50);
        EXPECT_LT(std::hypot(east->x - 400, east->y - 300), 300);
    }
}

TEST_F(GoToTest, ASegmentFillsMostOfTheView) {
    // The target should be the middle of the segment, 150000 units or about 7.62 m along X.
    ASSERT_EQ(Go(GoToKind::Segment, 1), std::nullopt);
    ExpectDirectionKept();
    // Segment 1 runs from 100000 to 200000 track units along +X.
    EXPECT_NEAR(state->scene.target.Position.X, 150000 / 19685.0, 0.1);
    // The bounds start reversed so that the first pixel replaces both. If no row belonged to the
    // segment, the width would stay negative and the last check would fail.
    double left = 1e9, right = -1e9;
    for (const Line* trace : state->scene.TraceLines()) {
        for (size_t r = 0; r < trace->Nodes().size(); ++r) {
            // Row r has the same place in every trace line, so one table of rows tells the segment
            // for all of them.
            if (state->Points.TraceRows[r].Segment != 1) continue;
            const TLineNode& n = trace->Nodes()[r];
            const auto p = PixelOf(state->scene.camera, kView, n.X, n.Y, n.Z);
            ASSERT_TRUE(p.has_value());
            EXPECT_TRUE(p->x >= 0 && p->x <= 800 && p->y >= 0 && p->y <= 600);
            left = std::min(left, p->x);
            right = std::max(right, p->x);
        }
    }
    EXPECT_GT(right - left, 0.5 * 800);
}

TEST_F(GoToTest, APlaceNotOnTheTrackIsSaidAndNothingMoves) {
    // A copy, not a reference, so it still holds the old position after the calls below.
    const TCoordinates camera = state->scene.camera.Position;
    struct Case {
        GoToKind kind;
        double value;
        const char* text;
    };
    // The track has segments 0 and 1, and 100 records of 0.1016 m make a lap of 10.16 m. Fractions
    // must be refused and not cut off, or segment 0.5 would pass as 0. Not-a-number gets an answer
    // of its own, as no range could be quoted for it.
    const Case cases[] = {
        {GoToKind::Segment, 2, "Segment 2 is not on the track: its segments are 0 to 1."},
        {GoToKind::Segment, -1, "Segment -1 is not on the track: its segments are 0 to 1."},
        {GoToKind::Segment, 0.5,
         "Segment 0.5 is not on the track: segments are whole numbers, 0 to 1."},
        {GoToKind::Record, 12.345,
         "Record 12.345 is not on the track: records are whole numbers, 0 to 99."},
        {GoToKind::Distance, std::nan(""), "That is no number: type one, as 12 or 12.345."},
        {GoToKind::Record, 100, "Record 100 is not on the track: its records are 0 to 99."},
        {GoToKind::Distance, 11, "11.00 m is not on the track: the lap is 10.16 m long."},
        {GoToKind::Distance, -0.5, "-0.50 m is not on the track: the lap is 10.16 m long."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Go(c.kind, c.value), c.text);
        EXPECT_EQ(state->scene.camera.Position.X, camera.X);
        EXPECT_EQ(state->scene.camera.Position.Z, camera.Z);
    }
}

// What the user types into Go To: a number with a point or a comma, with
// spaces around it; anything else is no number.
TEST(TypedNumberTest, ReadsWhatAUserTypes) {
    // A comma counts as the decimal point, so 12,345 is a little over twelve and not twelve
    // thousand.
    const std::pair<const char*, double> numbers[] = {
        {"12.345", 12.345}, {" 12,345 ", 12.345}, {"+3", 3.0}, {"-0.5", -0.5}, {"250", 250.0}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(TypedNumber(text), value) << text;
    // The whole text must be a number: a unit after it, a second separator or a hexadecimal form
    // is refused, though the C library's strtod would read 0x10 as 16. Empty and blank texts give
    // not-a-number, never 0.
    for (const char* text : {"", "  ", "twelve", "12 m", "1,2.3", "12..3", "0x10"}) {
        EXPECT_TRUE(std::isnan(TypedNumber(text))) << text;
    }
}

// With no track opened even place 0 does not exist, so the message cannot quote a range. A
// distance is answered in terms of records, since it is a record that it leads to.
TEST(GoToWithoutTrackTest, SaysThereIsNothingToGoTo) {
    auto state = MakeState();
    EXPECT_EQ(GoTo(*state, {0, 0, 1}, kView, GoToKind::Segment, 0),
              "Segment 0 is not on the track: it has no segments.");
    EXPECT_EQ(GoTo(*state, {0, 0, 1}, kView, GoToKind::Record, 0),
              "Record 0 is not on the track: it has no records.");
    EXPECT_EQ(GoTo(*state, {0, 0, 1}, kView, GoToKind::Distance, 0),
              "0.00 m is not on the track: it has no records.");
}

}  // namespace
}  // namespace virelap::testing
