/*
 * Checks the moves that shift the camera and its target together: panning by a drag, zooming about
 * a pixel, and centring on a given point. The tests place both ends of the view, take the scene
 * point under a pixel with ViewProjector::PointAt, make the move, and project that point again to
 * see where it landed. The view's direction must survive a pan or zoom, which is why the basis
 * taken before the move still serves after it. Moves that cannot be made must leave the scene as
 * it was.
 */
#include "viewer/pan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace virelap {
namespace {

constexpr ViewportSize kView{800, 600};

struct Placement {
    const char* name;
    TCoordinates eye, target;
};

// The camera stands off its target in each placement, which Place relies on. "Close" is only about
// 10 units away and almost vertical, so a small error in direction or position shows up as a large
// one in pixels.
const Placement kPlacements[] = {
    {"straight above", {100, 50, 1000}, {100, 50, 0}},
    {"oblique", {300, -800, 450}, {20, 40, 5}},
    {"from below", {0, 0, -300}, {10, 20, 40}},
    {"close", {500, 0, 10}, {500, 0.5f, 0}},
};

// Puts the scene's camera and target where a case has them.
ViewBasis Place(Scene& scene, const Placement& c) {
    scene.camera.Position = c.eye;
    scene.target.Position = c.target;
    // Dereferenced unchecked: a camera on its target has no look-at basis, so such a placement
    // must not come through here.
    return *LookAtBasis(scene.camera);
}

long double EyeToTarget(const Scene& scene) {
    const TCoordinates& e = scene.camera.Position;
    const TCoordinates& t = scene.target.Position;
    return std::hypot(e.X - t.X, e.Y - t.Y, e.Z - t.Z);
}

// Whether the point shows at the pixel, within a twentieth of one.
void ExpectSeenAt(const Scene& scene, const ViewBasis& basis, const Vec3& point, PixelPoint pixel) {
    // The basis is the caller's, not a fresh one, so a move that turned the view would not be
    // noticed here; callers compare the direction themselves.
    const auto seen = ViewProjector(scene.camera, basis, kView).Pixel(point.X, point.Y, point.Z);
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(seen->x, pixel.x, 0.05);
    EXPECT_NEAR(seen->y, pixel.y, 0.05);
}

TEST(PanTest, PointAtIsThePixelsPointAtThatDepth) {
    Scene scene;
    for (const Placement& c : kPlacements) {
        SCOPED_TRACE(c.name);
        const ViewProjector projector(scene.camera, Place(scene, c), kView);
        for (PixelPoint pixel :
             {PixelPoint{400, 300}, PixelPoint{0, 0}, PixelPoint{731.5, 22.25}}) {
            // The round trip stays in wide floating point without storing the point in a float
            // position, so a millionth of a pixel is a fair tolerance.
            const Vec3 p = projector.PointAt(pixel, 50.0L);
            const auto back = projector.Pixel(static_cast<double>(p.X), static_cast<double>(p.Y),
                                              static_cast<double>(p.Z));
            ASSERT_TRUE(back.has_value());
            EXPECT_NEAR(back->x, pixel.x, 1e-6);
            EXPECT_NEAR(back->y, pixel.y, 1e-6);
        }
        // The middle of the view at the target's depth is the target.
        const Vec3 middle = projector.PointAt({400, 300}, EyeToTarget(scene));
        EXPECT_NEAR(static_cast<double>(middle.X), c.target.X, 1e-3);
        EXPECT_NEAR(static_cast<double>(middle.Y), c.target.Y, 1e-3);
        EXPECT_NEAR(static_cast<double>(middle.Z), c.target.Z, 1e-3);
    }
}

TEST(PanTest, ThePointUnderTheCursorStaysUnderIt) {
    struct Drag {
        PixelPoint from, to;
    };
    // A drag along one axis, a long diagonal one, and a single pixel. From straight above at 1000
    // units a pixel spans about 1.323 units, so the first drag moves camera and target by about
    // 66.1 units towards -X, against the cursor.
    const Drag drags[] = {{{400, 300}, {450, 300}}, {{100, 500}, {700, 80}}, {{10, 10}, {10, 11}}};
    Scene scene;
    for (const Placement& c : kPlacements) {
        for (const Drag& drag : drags) {
            SCOPED_TRACE(c.name);
            const ViewBasis basis = Place(scene, c);
            // References, so after the pan these read the moved positions, while the case still
            // holds the old ones.
            const TCoordinates& e = scene.camera.Position;
            const TCoordinates& t = scene.target.Position;
            // The point must be taken before the pan and at the target's depth, the depth at which
            // the drag is matched to the cursor.
            const Vec3 grabbed =
                ViewProjector(scene.camera, basis, kView).PointAt(drag.from, EyeToTarget(scene));

            PanView(scene, basis, kView, drag.from, drag.to);
            // The view has not turned, and the grabbed point shows at the cursor.
            EXPECT_NEAR(e.X - t.X, c.eye.X - c.target.X, 1e-3);
            EXPECT_NEAR(e.Y - t.Y, c.eye.Y - c.target.Y, 1e-3);
            EXPECT_NEAR(e.Z - t.Z, c.eye.Z - c.target.Z, 1e-3);
            ExpectSeenAt(scene, basis, grabbed, drag.to);
        }
    }
}

// View > Zoom to Cursor: the point under the cursor stays under it, the view
// keeps its direction, and the distances shrink or grow by the wheel's ratio.
TEST(PanTest, ZoomAboutAPixelKeepsThePointUnderItInPlace) {
    Scene scene;
    for (const Placement& c : kPlacements) {
        for (PixelPoint pixel : {PixelPoint{400, 300}, PixelPoint{120, 480}, PixelPoint{790, 5}}) {
            for (float ratio : {1.0f / 1.1f, 1.1f}) {
                SCOPED_TRACE(c.name);
                const ViewBasis basis = Place(scene, c);
                const TCoordinates& e = scene.camera.Position;
                const TCoordinates& t = scene.target.Position;
                // A copy of the distance before the zoom; the references above will show the moved
                // camera. With a ratio of 1 / 1.1, a distance of 1000 becomes about 909.1.
                const long double d = EyeToTarget(scene);
                const Vec3 under = ViewProjector(scene.camera, basis, kView).PointAt(pixel, d);

                ZoomAboutPixel(scene, basis, kView, pixel, ratio);
                const long double now = EyeToTarget(scene);
                EXPECT_NEAR(static_cast<double>(now / d), ratio, 1e-4);
                // Offset divided by distance is a component of the view's direction, so it must
                // not change although both parts scale.
                EXPECT_NEAR((e.X - t.X) / now, (c.eye.X - c.target.X) / d, 1e-4);
                EXPECT_NEAR((e.Z - t.Z) / now, (c.eye.Z - c.target.Z) / d, 1e-4);
                ExpectSeenAt(scene, basis, under, pixel);
            }
        }
    }
}

TEST(PanTest, CameraOnItsTargetDoesNotPanNorZoomAboutAPixel) {
    Scene scene;
    scene.camera.Position = {5, 5, 5};
    scene.target.Position = {5, 5, 5};
    // The unchanged revision shows that the camera's position was not set at all, which comparing
    // coordinates alone could not tell. At zero distance there is no depth at which to take the
    // point under the cursor.
    const uint64_t revision = scene.camera.PositionRevision();
    PanView(scene, ViewBasis{}, kView, {100, 100}, {300, 300});
    ZoomAboutPixel(scene, ViewBasis{}, kView, {100, 100}, 0.5f);
    EXPECT_EQ(scene.camera.PositionRevision(), revision);
    EXPECT_EQ(scene.target.Position.X, 5.0f);
}

TEST(PanTest, TargetPointKeepsTheCamerasOffset) {
    Scene scene;
    scene.camera.Position = {300, -800, 450};
    scene.target.Position = {20, 40, 5};
    // The offset is (280, -840, 445), so the camera must land on 1000.25 + 280 = 1280.25, -70.5 -
    // 840 = -910.5 and 12 + 445 = 457. These values are exact in a float, hence the exact
    // comparisons.
    TargetPoint(scene, 1000.25f, -70.5f, 12.0f);
    EXPECT_EQ(scene.target.Position.X, 1000.25f);
    EXPECT_EQ(scene.target.Position.Y, -70.5f);
    EXPECT_EQ(scene.target.Position.Z, 12.0f);
    EXPECT_EQ(scene.camera.Position.X, 1280.25f);
    EXPECT_EQ(scene.camera.Position.Y, -910.5f);
    EXPECT_EQ(scene.camera.Position.Z, 457.0f);
}

TEST(PanTest, AMoveBeyondFloatsMovesNothing) {
    Scene scene;
    scene.camera.Position = {0, 0, 1000};
    const float huge = std::numeric_limits<float>::max();
    // The product is formed in long double, where it is finite, but no float can hold the result.
    // Neither end may move, since moving one alone would change the view.
    MoveViewBy(scene, {0, 0, 2.0L * huge});
    EXPECT_EQ(scene.camera.Position.Z, 1000.0f);
    EXPECT_EQ(scene.target.Position.Z, 0.0f);
}

}  // namespace
}  // namespace virelap
