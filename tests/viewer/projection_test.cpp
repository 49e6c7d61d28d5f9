/*
 * Checks how scene points become pixels, from the camera's placement through the look-at basis to
 * the near and far planes. Most tests place a Rig's camera and target, project points with PixelOf
 * and compare them with positions worked out by hand. Others check that the view and projection
 * matrices lead to the same pixels, and that an orientation outlives a moment in which no
 * direction can be found. Pixel y grows downwards, so a point higher in the view has a smaller y.
 */
#include "viewer/projection.h"
#include "tests/support/pixel_of.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace virelap {
namespace {

constexpr ViewportSize kView{800, 600};

struct Rig {
    Scene scene;
    // Refers to the scene's own camera, so a Rig should not be copied: the copy's reference would
    // still name the first scene's camera.
    Camera& camera = scene.camera;
    void Place(TCoordinates eye, TCoordinates target) {
        camera.Position = eye;
        scene.target.Position = target;
    }
};

PixelPoint Project(const Camera& camera, double x, double y, double z) {
    auto pixel = testing::PixelOf(camera, kView, x, y, z);
    // A missing pixel fails the test without stopping it; the point returned instead lies outside
    // the view, so later comparisons tend to fail as well.
    EXPECT_TRUE(pixel.has_value());
    return pixel.value_or(PixelPoint{-1.0, -1.0});
}

TEST(ProjectionTest, StartViewCoversTheFieldOfTheFocalLength) {
    Rig rig;  // camera 1000 above the origin, looking down
    // The distance of the near plane, on which the view's larger side spans 1. At 1000 units the
    // half-width is 500 / 0.944882 = 529.17 units and the half-height 375 / 0.944882 = 396.88.
    const double n = 100.0 * 2.0 * 96.0 / (25.4 * 800.0);
    EXPECT_NEAR(n, 0.944882, 1e-6);
    // Half the view across is 0.5 on the near plane, 0.375 from the middle to the top.
    const double halfAcross = 1000.0 * 0.5 / n;
    const double halfUp = 1000.0 * 0.375 / n;
    EXPECT_NEAR(2.0 * std::atan(0.5 / n) * 180.0 / std::numbers::pi, 55.77, 0.01);
    EXPECT_NEAR(2.0 * std::atan(0.375 / n) * 180.0 / std::numbers::pi, 43.29, 0.01);

    const PixelPoint centre = Project(rig.camera, 0, 0, 0);
    EXPECT_NEAR(centre.x, 400.0, 1e-6);
    EXPECT_NEAR(centre.y, 300.0, 1e-6);
    const PixelPoint right = Project(rig.camera, halfAcross, 0, 0);
    EXPECT_NEAR(right.x, 800.0, 1e-3);
    EXPECT_NEAR(right.y, 300.0, 1e-3);
    const PixelPoint top = Project(rig.camera, 0, halfUp, 0);
    EXPECT_NEAR(top.x, 400.0, 1e-3);
    EXPECT_NEAR(top.y, 0.0, 1e-3);
}

TEST(ProjectionTest, NearPlaneDependsOnTheLargerSide) {
    Rig rig;
    // A square view of 600: n grows, the half-span on the near plane is 0.5 both ways.
    const double n = 100.0 * 2.0 * 96.0 / (25.4 * 600.0);
    // Here n is 1.259843 and half is 396.88, the same as the half-height of the 800 by 600 view:
    // with 600 pixels upwards in both, the scale per pixel has not changed.
    const double half = 1000.0 * 0.5 / n;
    auto pixel = testing::PixelOf(rig.camera, {600, 600}, half, half, 0);
    ASSERT_TRUE(pixel.has_value());
    EXPECT_NEAR(pixel->x, 600.0, 1e-3);
    EXPECT_NEAR(pixel->y, 0.0, 1e-3);
}

// The two numbers are signs, not distances: the test multiplies a pixel offset by them, so that a
// move in the expected direction comes out positive.
struct MapCase {
    const char* name;
    TCoordinates eye;
    double rightOfCentre;  // screen x of +X minus the centre's
    double belowCentre;    // screen y of +Y minus the centre's
};

TEST(ProjectionTest, StraightAboveOrBelowIsAMapWithPlusYUp) {
    const MapCase cases[] = {
        {"above", {0, 0, 1000}, +1.0, -1.0},
        {"below", {0, 0, -1000}, -1.0, -1.0},
        {"above far from the origin", {5000, -3000, 1200}, +1.0, -1.0},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // The target is put exactly below or above the camera, where the direction is parallel to
        // Z and +Z cannot serve as the up direction on the screen.
        rig.Place(c.eye, {c.eye.X, c.eye.Y, 0.0f});
        const PixelPoint centre = Project(rig.camera, c.eye.X, c.eye.Y, 0);
        const PixelPoint px = Project(rig.camera, c.eye.X + 100.0, c.eye.Y, 0);
        const PixelPoint py = Project(rig.camera, c.eye.X, c.eye.Y + 100.0, 0);
        EXPECT_NEAR(centre.x, 400.0, 1e-3);
        EXPECT_NEAR(centre.y, 300.0, 1e-3);
        // At 1000 units, 100 units span about 75.6 pixels, and at 1200 about 63, so the limit of
        // 10 tests the direction and leaves the scale to other tests.
        EXPECT_GT((px.x - centre.x) * c.rightOfCentre, 10.0);
        EXPECT_NEAR(px.y, centre.y, 1e-3);
        EXPECT_GT((py.y - centre.y) * c.belowCentre, 10.0);
        EXPECT_NEAR(py.x, centre.x, 1e-3);
    }
}

TEST(ProjectionTest, LookAtKeepsPlusZUp) {
    Rig rig;
    rig.Place({1000, 0, 0}, {0, 0, 0});  // looking along -X
    const PixelPoint up = Project(rig.camera, 0, 0, 100);
    const PixelPoint side = Project(rig.camera, 0, 100, 0);
    EXPECT_NEAR(up.x, 400.0, 1e-3);
    EXPECT_LT(up.y, 300.0 - 10.0);
    EXPECT_GT(side.x, 400.0 + 10.0);  // +Y lies to the right looking along -X
    EXPECT_NEAR(side.y, 300.0, 1e-3);
}

TEST(ProjectionTest, PointsOutsideTheDepthRangeHaveNoPixel) {
    Rig rig;
    // The camera is at height 1000 looking down, so these heights lie 500 behind it, then 0.5,
    // 10100 and 9900 ahead. The near plane is at about 0.945, and the last two enclose the far
    // plane.
    EXPECT_FALSE(testing::PixelOf(rig.camera, kView, 0, 0, 1500).has_value());   // behind
    EXPECT_FALSE(testing::PixelOf(rig.camera, kView, 0, 0, 999.5).has_value());  // before near
    EXPECT_FALSE(testing::PixelOf(rig.camera, kView, 0, 0, -9100).has_value());  // past far
    EXPECT_TRUE(testing::PixelOf(rig.camera, kView, 0, 0, -8900).has_value());
}

TEST(ProjectionTest, CameraOnItsTargetKeepsThePreviousOrientation) {
    Rig rig;
    rig.Place({1000, 0, 0}, {0, 0, 0});
    ViewOrientation orientation;
    // This first update is needed: it gives the orientation a basis to fall back on when the
    // camera later meets its target.
    const ViewBasis before = orientation.Update(rig.camera);
    EXPECT_TRUE(LookAtBasis(rig.camera).has_value());

    rig.Place({7, 8, 9}, {7, 8, 9});
    EXPECT_FALSE(LookAtBasis(rig.camera).has_value());
    const ViewBasis kept = orientation.Update(rig.camera);
    // Looking along -X, right is +Y and back is +X, so these are the components that carry the
    // direction.
    EXPECT_EQ(kept.Right.Y, before.Right.Y);
    EXPECT_EQ(kept.Back.X, before.Back.X);
    // Normalising a zero-length direction would give NaN, which would spread through the matrix.
    for (float v : ViewMatrix(rig.camera, kept)) EXPECT_TRUE(std::isfinite(v));
}

TEST(ProjectionTest, MatricesAgreeWithTheProjectedPixel) {
    Rig rig;
    rig.Place({300, -800, 450}, {20, 40, 5});
    const ViewBasis basis = *LookAtBasis(rig.camera);
    const Mat4 view = ViewMatrix(rig.camera, basis);
    const Mat4 projection = ProjectionMatrix(rig.camera, kView);
    auto apply = [](const Mat4& m, std::array<double, 4> v) {
        std::array<double, 4> out{};
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c) out[r] += m[c * 4 + r] * v[c];
        return out;
    };
    const std::array<double, 3> points[] = {{20, 40, 5}, {100, 0, 0}, {-50, 200, 30}};
    for (const auto& p : points) {
        // The view matrix goes first, then the projection; the division by the fourth component
        // below completes the perspective.
        const auto clip = apply(projection, apply(view, {p[0], p[1], p[2], 1.0}));
        const double x = (clip[0] / clip[3] + 1.0) / 2.0 * 800.0;
        // Clip space has +Y up and pixels count down from the top, hence 1 minus the value: 1 maps
        // to 0 and -1 to 600.
        const double y = (1.0 - clip[1] / clip[3]) / 2.0 * 600.0;
        const PixelPoint expected = Project(rig.camera, p[0], p[1], p[2]);
        EXPECT_NEAR(x, expected.x, 0.01);
        EXPECT_NEAR(y, expected.y, 0.01);
    }
    // The target lies on the view's axis and must show in the middle, which ties the compared
    // pixels to a known position.
    EXPECT_NEAR(Project(rig.camera, 20, 40, 5).x, 400.0, 1e-3);
    EXPECT_NEAR(Project(rig.camera, 20, 40, 5).y, 300.0, 1e-3);
}

}  // namespace
}  // namespace virelap
