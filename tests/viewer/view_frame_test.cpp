// Framing a chosen place keeps the camera's direction and makes the place
// span the part of the view asked for; Side and Along the Lap; the scale bar.
#include "viewer/view_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "tests/support/pixel_of.h"
#include "viewer/drawn_lines.h"
#include "viewer/scale_bar.h"
#include "viewer/start_view.h"
#include "viewer/view_fit.h"

namespace virelap {
namespace {

constexpr ViewportSize kView{800, 600};

// How far out a pixel lies, as a share of the way from the middle of the
// view to its edge, across or up, whichever is more.
double Share(PixelPoint p, ViewportSize size) {
    // The result is 0 in the middle and 1 at an edge. In a view 800 wide, x = 533.3 gives 133.3 /
    // 400, a third.
    return std::max(std::fabs(p.x - size.Width / 2.0) / (size.Width / 2.0),
                    std::fabs(p.y - size.Height / 2.0) / (size.Height / 2.0));
}

// Points from the target to the camera, the same sense as the direction handed to FramePoints, so
// the two can be compared directly.
Vec3 Back(const Scene& scene) {
    return ToVec3(scene.camera.Position) - ToVec3(scene.target.Position);
}

TEST(ViewFrameTest, ABarSpansAThirdOfTheViewAndTheDirectionStays) {
    struct Case {
        const char* name;
        Vec3 back;  // where the camera looks from
        Vec3 a, b;  // the bar
        ViewportSize size;
    };
    // The directions have different lengths and are not normalised, so only where they point may
    // matter. The last two views have other proportions, so that each side of the view gets to be
    // the shorter one.
    const Case cases[] = {
        {"from above, across", {0, 0, 1}, {100, 50, 5}, {130, 50, 5}, kView},
        {"from above, up the view", {0, 0, 1}, {-20, 0, 0}, {-20, 40, 0}, kView},
        {"oblique, slanted bar", {300, -800, 450}, {10, 10, 0}, {25, 40, 3}, kView},
        {"low, bar toward the camera", {0, -50, 2}, {0, -10, 0}, {3, 10, 0}, kView},
        {"wide view", {1, 1, 1}, {0, 0, 0}, {0, 60, 0}, {1600, 500}},
        {"tall view", {0, 0, 1}, {0, 0, 0}, {60, 0, 0}, {400, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // The camera starts off the requested direction, so the result has to come from the
        // direction passed in and not from where the camera stood.
        scene.camera.Position = {1, 2, 3};
        const std::array<Vec3, 2> bar = {c.a, c.b};
        FramePoints(scene, c.back, c.size, bar, kChosenMarkSpan);

        const TCoordinates& t = scene.target.Position;
        EXPECT_NEAR(t.X, (c.a.X + c.b.X) / 2, 1e-4);
        EXPECT_NEAR(t.Y, (c.a.Y + c.b.Y) / 2, 1e-4);
        EXPECT_NEAR(t.Z, (c.a.Z + c.b.Z) / 2, 1e-4);
        const Vec3 back = Back(scene);
        // The cross product over both lengths is the sine of the angle between the directions. It
        // is also zero when they are opposite, which the sign of the dot product below rules out.
        EXPECT_NEAR(
            static_cast<double>(Length(Cross(back, c.back)) / Length(back) / Length(c.back)), 0.0,
            1e-5);
        EXPECT_GT(Dot(back, c.back), 0.0L);
        // Perspective puts the nearer end of a slanted bar farther from the middle than the other
        // end, so only the larger share is expected to be a third. For a level bar seen from
        // above, both ends lie a third of the way out: in 800 pixels that is 400 - 133.3 to 400 +
        // 133.3, a third of the full width.
        double farthest = 0.0;
        for (const Vec3& end : bar) {
            const auto p = testing::PixelOf(scene.camera, c.size, end.X, end.Y, end.Z);
            ASSERT_TRUE(p.has_value());
            farthest = std::max(farthest, Share(*p, c.size));
        }
        EXPECT_NEAR(farthest, 1.0 / 3.0, 1e-3);
    }
}

TEST(ViewFrameTest, ABarAlongTheLineOfSightIsFramedByItsLength) {
    Scene scene;
    // Seen from straight above, both ends fall on the middle of the view. The bar has no width
    // there to set a distance, so its length must do so.
    const std::array<Vec3, 2> bar = {Vec3{0, 0, 0}, Vec3{0, 0, 30}};
    FramePoints(scene, {0, 0, 1}, kView, bar, kChosenMarkSpan);
    const TCoordinates& e = scene.camera.Position;
    // Well beyond the bar's nearer end, and both ends in view.
    EXPECT_GT(e.Z, 30.0f + 10.0f);
    for (const Vec3& end : bar) {
        EXPECT_TRUE(testing::PixelOf(scene.camera, kView, end.X, end.Y, end.Z).has_value());
    }
}

TEST(ViewFrameTest, NothingMovesWithoutPointsOrWithoutADirection) {
    Scene scene;
    scene.camera.Position = {5, 6, 7};
    // Taken after the camera is placed and compared once at the end, so a move by any of the three
    // calls is caught.
    const uint64_t revision = scene.camera.PositionRevision();
    const std::array<Vec3, 1> one = {Vec3{1, 1, 1}};
    // Each call lacks one thing: points, then a direction, then a span above zero. The other
    // arguments stay usable, so each condition is tested alone.
    FramePoints(scene, {0, 0, 1}, kView, {}, kChosenMarkSpan);
    FramePoints(scene, {0, 0, 0}, kView, one, kChosenMarkSpan);
    FramePoints(scene, {0, 0, 1}, kView, one, 0.0);
    EXPECT_EQ(scene.camera.PositionRevision(), revision);
}

class StandardViewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CreateLinePools(scene);
        // A lap 400 long in X and 100 in Y, with a hill.
        Line& centre = *scene.CenterLine();
        // Counting to 40 inclusive gives 41 nodes, the last back on the first apart from rounding,
        // so the lap is closed. Node 0 is at (700, -30, 10), the end farthest toward +X.
        for (int i = 0; i <= 40; ++i) {
            const double a = 2 * M_PI * i / 40;
            centre.AddNode(static_cast<float>(500 + 200 * std::cos(a)),
                           static_cast<float>(-30 + 50 * std::sin(a)),
                           static_cast<float>(10 + 8 * std::sin(3 * a)));
        }
    }
    Scene scene;
};

TEST_F(StandardViewsTest, SideLooksLevelAcrossTheLongerSideAndShowsEveryNode) {
    SideView(scene, kView);
    const TCoordinates& e = scene.camera.Position;
    const TCoordinates& t = scene.target.Position;
    // Equal heights make the view level, and equal X puts the line of sight along Y, across the
    // longer side of the lap.
    EXPECT_FLOAT_EQ(e.Z, t.Z);
    EXPECT_FLOAT_EQ(e.X, t.X);
    EXPECT_LT(e.Y, t.Y);  // from -Y: +X runs to the right
    double left = 1e9, right = -1e9;
    for (const TLineNode& n : scene.CenterLine()->Nodes()) {
        const auto p = testing::PixelOf(scene.camera, kView, n.X, n.Y, n.Z);
        ASSERT_TRUE(p.has_value());
        EXPECT_TRUE(p->x >= 0 && p->x <= kView.Width && p->y >= 0 && p->y <= kView.Height);
        left = std::min(left, p->x);
        right = std::max(right, p->x);
    }
    // Seeing every node is not enough, since a camera far away would manage that too. The lap must
    // also cover more than 640 of the 800 pixels.
    EXPECT_GT(right - left, 0.8 * kView.Width);
    // This is the lap's +X end. It must fall right of the middle, which a view from the other side
    // would mirror.
    const auto east = testing::PixelOf(scene.camera, kView, 700, -30, 10);
    ASSERT_TRUE(east.has_value());
    EXPECT_GT(east->x, kView.Width / 2.0);
}

TEST_F(StandardViewsTest, SideOfATrackLongerInYLooksFromPlusX) {
    // The new line is 20 long in X and 600 in Y, so the longer side changes and the camera has to
    // move to the other axis.
    scene.CenterLine()->ClearNodes();
    scene.CenterLine()->AddNode(0, -300, 0);
    scene.CenterLine()->AddNode(20, 300, 0);
    SideView(scene, kView);
    EXPECT_GT(scene.camera.Position.X, scene.target.Position.X);
    EXPECT_FLOAT_EQ(scene.camera.Position.Y, scene.target.Position.Y);
    const auto north = testing::PixelOf(scene.camera, kView, 10, 250, 0);
    ASSERT_TRUE(north.has_value());
    EXPECT_GT(north->x, kView.Width / 2.0);  // +Y to the right
}

TEST_F(StandardViewsTest, AlongTheLapStandsAboveTheStartLookingFiftyMetresAhead) {
    AlongTheLap(scene);
    const std::vector<TLineNode>& nodes = scene.CenterLine()->Nodes();
    const TCoordinates& e = scene.camera.Position;
    // Exact equality holds only if the camera takes the node's own coordinates, with no
    // interpolation along the line.
    EXPECT_EQ(e.X, nodes[0].X);
    EXPECT_EQ(e.Y, nodes[0].Y);
    EXPECT_EQ(e.Z, nodes[0].Z + kAlongTheLapEye);
    // The first node at least 50 along the line.
    size_t ahead = 0;
    // Adds up the straight steps between nodes, height included. As ahead goes up after each step,
    // it ends on the node where the sum first reaches the distance. Here the steps are about 9.0,
    // 11.0, 14.1 and 17.7, which pass 50 at node 4.
    for (double along = 0; along < kAlongTheLapAhead; ++ahead) {
        const TLineNode& a = nodes[ahead];
        const TLineNode& b = nodes[ahead + 1];
        along += std::hypot(double{b.X} - a.X, double{b.Y} - a.Y, double{b.Z} - a.Z);
    }
    // Makes sure the search crossed several nodes, so that a target fixed on one of the first ones
    // would not pass.
    ASSERT_GT(ahead, 2u);
    const TCoordinates& t = scene.target.Position;
    EXPECT_EQ(t.X, nodes[ahead].X);
    EXPECT_EQ(t.Y, nodes[ahead].Y);
    EXPECT_EQ(t.Z, nodes[ahead].Z);
}

TEST_F(StandardViewsTest, NoTrackLineLeavesTheViewsAlone) {
    // The line itself stays in the scene and only its nodes go, so both views have to cope with an
    // empty centre line.
    scene.CenterLine()->ClearNodes();
    const uint64_t revision = scene.camera.PositionRevision();
    SideView(scene, kView);
    AlongTheLap(scene);
    EXPECT_EQ(scene.camera.PositionRevision(), revision);
}

TEST(ScaleBarTest, RoundMetresBetween80And200Pixels) {
    struct Case {
        float height;  // of the camera straight above its target
        const char* label;
        double metres;
    };
    // The labels cover a part of a metre, whole metres and kilometres. At height 1000, 200 m takes
    // about 151 pixels, while 500 m would take about 378 and be too long.
    const Case cases[] = {
        {1000, "200 m", 200}, {10, "2 m", 2},       {2, "0.5 m", 0.5},
        {5000, "1 km", 1000}, {2000, "500 m", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Scene scene;
        scene.camera.Position = {0, 0, c.height};
        const auto bar = ScaleBarOf(scene.camera, *LookAtBasis(scene.camera), kView);
        ASSERT_TRUE(bar.has_value());
        EXPECT_EQ(bar->Label, c.label);
        EXPECT_DOUBLE_EQ(bar->Metres, c.metres);
        // The bar's pixels, as the projection draws that length at the target.
        const auto end = testing::PixelOf(scene.camera, kView, c.metres, 0, 0);
        ASSERT_TRUE(end.has_value());
        // The target is at the middle, x = 400, so the end's distance from there is the bar's
        // length. The tolerance grows with that length.
        EXPECT_NEAR(bar->Pixels, end->x - 400.0, 1e-6 * bar->Pixels);
    }
    // Every distance from a centimetre to a hundred kilometres, in a slant too.
    for (double d = 0.01; d < 1e5; d *= 1.07) {
        Scene scene;
        scene.camera.Position = {static_cast<float>(d * 0.6), 0, static_cast<float>(d * 0.8)};
        const auto bar = ScaleBarOf(scene.camera, *LookAtBasis(scene.camera), kView);
        ASSERT_TRUE(bar.has_value()) << d;
        // A round length can always fit: neighbours in 1, 2, 5, 10 differ by a factor of 2.5 at
        // most, and 200 / 80 is 2.5. The small allowance covers lengths that land on a limit.
        EXPECT_GE(bar->Pixels, kScaleBarShortest - 1e-9) << d;
        EXPECT_LE(bar->Pixels, kScaleBarLongest + 1e-9) << d;
        // Dividing by the power of ten below leaves the leading figure: 500 / 100 = 5. The
        // division may round, hence the comparison with a tolerance.
        const double mantissa = bar->Metres / std::pow(10.0, std::floor(std::log10(bar->Metres)));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << bar->Metres;
    }
}

TEST(ScaleBarTest, NoBarWhileTheCameraStandsOnItsTarget) {
    Scene scene;
    // The target is left at its starting place, the origin, so the distance is zero. No direction
    // can be taken from that, so an empty basis is passed in.
    scene.camera.Position = {0, 0, 0};
    EXPECT_FALSE(ScaleBarOf(scene.camera, ViewBasis{}, kView).has_value());
}

}  // namespace
}  // namespace virelap
