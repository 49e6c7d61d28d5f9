// The view's mouse: a left drag orbits the camera about its target, the wheel
// zooms; the orbit and distance rules themselves.
#include "viewer/navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "session/view_controller.h"

namespace virelap {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The camera as seen from its target: distance, angle from straight above and
// heading about the vertical (counter-clockwise from +X).
struct Spherical {
    double distance, polar, azimuth;
};

// Needs a camera that has a target and is off it: at distance 0 the division z / d has no value.
// Both angles come back in radians.
Spherical SeenFromTarget(const Camera& camera) {
    const TCoordinates& e = camera.Position;
    const TCoordinates& t = camera.TargetObject->Position;
    const double x = e.X - t.X, y = e.Y - t.Y, z = e.Z - t.Z;
    const double d = std::sqrt(x * x + y * y + z * z);
    return {d, std::acos(z / d), std::atan2(y, x)};
}

bool IsFinite(const TCoordinates& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

PointerEvent Press(PointerButton button, double x, double y) {
    return {{x, y}, button, static_cast<uint8_t>(button), 0};
}
PointerEvent MoveHolding(PointerButton button, double x, double y) {
    return {{x, y}, PointerButton::None, static_cast<uint8_t>(button), 0};
}

class NavigationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state = MakeState();
        view = std::make_unique<ViewController>(*state);
    }
    // Assigning Position does not raise PositionRevision: OnlyTheLeftButtonDrags places the camera
    // and still expects revision 0.
    void PlaceCamera(float x, float y, float z) { camera().Position = {x, y, z}; }
    void PlaceTarget(float x, float y, float z) { state->scene.target.Position = {x, y, z}; }
    // Leaves the button down, so a test can go on with a further Move; the next Drag makes its own
    // press and counts from there.
    void Drag(double fromX, double fromY, double toX, double toY) {
        view->Press(Press(PointerButton::Left, fromX, fromY));
        view->Move(MoveHolding(PointerButton::Left, toX, toY));
    }
    Camera& camera() { return state->scene.camera; }

    std::unique_ptr<State> state;
    std::unique_ptr<ViewController> view;
};

TEST_F(NavigationTest, DragOrbitsOneDegreePerPixelAboutTheTarget) {
    struct Case {
        const char* name;
        int32_t dx, dy;
        double polarChange, azimuthChange;  // degrees
    };
    const Case cases[] = {
        {"right turns clockwise seen from above", 10, 0, 0.0, -10.0},
        {"left turns counter-clockwise", -10, 0, 0.0, 10.0},
        {"down raises toward the vertical", 0, 10, -10.0, 0.0},
        {"up lowers toward the ground", 0, -10, 10.0, 0.0},
        {"diagonal does both", 5, 7, -7.0, -5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset is (300, 400, 300): about 59 degrees from the vertical, heading about 53. Ten
        // degrees either way reaches neither a pole nor the jump of atan2 at 180 degrees, so the
        // angles can simply be subtracted.
        PlaceTarget(10.0f, -20.0f, 5.0f);
        PlaceCamera(310.0f, 380.0f, 305.0f);
        const Spherical before = SeenFromTarget(camera());
        const uint64_t revision = camera().PositionRevision();
        Drag(400, 300, 400 + c.dx, 300 + c.dy);
        const Spherical after = SeenFromTarget(camera());
        EXPECT_NEAR(after.distance, before.distance, 1e-3);
        EXPECT_NEAR(after.polar - before.polar, c.polarChange * kDegree, 1e-5);
        EXPECT_NEAR(after.azimuth - before.azimuth, c.azimuthChange * kDegree, 1e-5);
        EXPECT_GT(camera().PositionRevision(), revision);
        // The drag goes on from where it got to: no travel, no turn.
        const TCoordinates at = camera().Position;
        view->Move(MoveHolding(PointerButton::Left, 400 + c.dx, 300 + c.dy));
        EXPECT_EQ(camera().Position.X, at.X);
        EXPECT_EQ(camera().Position.Y, at.Y);
        EXPECT_EQ(camera().Position.Z, at.Z);
    }
}

TEST_F(NavigationTest, PitchStopsShortOfBothPoles) {
    struct Case {
        int32_t dy;
        double polar;
    };
    // From 90 degrees, 1000 pixels would ask for 1000 degrees of tilt. The angle is held 0.025
    // radians, about 1.4 degrees, short of the pole; going over it would turn the heading by 180
    // degrees, which the azimuth check would show.
    const Case cases[] = {{1000, 0.025}, {-1000, std::numbers::pi - 0.025}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        PlaceCamera(1000.0f, 0.0f, 0.0f);
        Drag(0, 0, 0, c.dy);
        EXPECT_NEAR(SeenFromTarget(camera()).polar, c.polar, 1e-5);
        EXPECT_NEAR(SeenFromTarget(camera()).azimuth, 0.0, 1e-5);
    }
}

TEST_F(NavigationTest, DragFromStraightAboveLeavesTowardMinusYFirst) {
    struct Case {
        int32_t dy;
        double polar;
    };
    // No travel still leaves the vertical by the pole margin; 10 pixels up
    // tilts by 10 degrees.
    const Case cases[] = {{0, 0.025}, {-10, 10.0 * kDegree}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        // Straight above the target the offset has no heading, so the drag has to choose one. With
        // 10 pixels up the camera ends at about (0, -173.6, 984.8).
        PlaceCamera(0.0f, 0.0f, 1000.0f);
        Drag(50, 50, 50, 50 + c.dy);
        EXPECT_NEAR(camera().Position.X, 0.0, 1e-3);
        EXPECT_NEAR(camera().Position.Y, -1000.0 * std::sin(c.polar), 1e-2);
        EXPECT_NEAR(camera().Position.Z, 1000.0 * std::cos(c.polar), 1e-2);
    }
    // The turn comes after the tilt: 90 degrees to the left swings -Y to +X.
    PlaceCamera(0.0f, 0.0f, 1000.0f);
    // 90 pixels left and 10 up in one move. Once tilted, the camera heads for -Y, at -90 degrees;
    // the turn adds 90 and brings it to about (173.6, 0, 984.8).
    Drag(50, 50, -40, 40);
    EXPECT_NEAR(camera().Position.X, 1000.0 * std::sin(10.0 * kDegree), 1e-2);
    EXPECT_NEAR(camera().Position.Y, 0.0, 1e-2);
}

TEST_F(NavigationTest, OnlyTheLeftButtonDrags) {
    PlaceCamera(100.0f, 200.0f, 300.0f);
    view->Press(Press(PointerButton::Right, 17, 23));
    view->Move(MoveHolding(PointerButton::Right, 90, 95));
    EXPECT_EQ(camera().Position.X, 100.0f);
    EXPECT_EQ(camera().Position.Y, 200.0f);
    EXPECT_EQ(camera().Position.Z, 300.0f);
    EXPECT_EQ(camera().PositionRevision(), 0u);
    // The press of any button is where a drag counts from; a right drag
    // leaves it there. The left button held on from there turns by 10 pixels.
    auto reference = MakeState();
    reference->scene.camera.Position = {100.0f, 200.0f, 300.0f};
    // Arguments are degrees, tilt first and then turn; 10 pixels to the right is a turn of -10.
    // The positions are compared exactly, so the drag has to end in the same arithmetic as this
    // call.
    OrbitCamera(reference->scene.camera, 0.0f, -10.0f);
    // From the press at (17, 23) this is 10 pixels right. Had the right drag to (90, 95) moved the
    // origin, it would be 63 left and 72 up.
    view->Move(MoveHolding(PointerButton::Left, 27, 23));
    EXPECT_EQ(camera().Position.X, reference->scene.camera.Position.X);
    EXPECT_EQ(camera().Position.Y, reference->scene.camera.Position.Y);
    EXPECT_EQ(camera().Position.Z, reference->scene.camera.Position.Z);
}

TEST(WheelRatio, WholeNotchesMultiplyOnePointOneInSinglePrecision) {
    struct Case {
        int32_t delta;
        float ratio;
    };
    // 1.1f times itself five times, one rounding per product: a power taken
    // in double ends one unit higher.
    const float fiveNotches = 0x1.9c4a64p+0f;
    // A notch is 120. Negative turns take the reciprocal of the finished product. About 17.9
    // million notches run out of the float range, to 0 or infinity, so whoever scales by the ratio
    // must cope with both.
    const Case cases[] = {
        {0, 1.0f},
        {120, 1.1f},
        {-120, 1.0f / 1.1f},
        {600, fiveNotches},
        {-600, 1.0f / fiveNotches},
        {INT32_MIN, 0.0f},
        {INT32_MAX, INFINITY},
    };
    for (const Case& c : cases) EXPECT_EQ(WheelRatio(c.delta), c.ratio) << c.delta;
}

TEST(WheelRatio, PartNotchesUseTheExponential) {
    const float base = 1.1f;
    EXPECT_FLOAT_EQ(WheelRatio(60), std::exp(0.5f * std::log(base)));
    EXPECT_NEAR(WheelRatio(60), 1.0488088, 1e-6);
    EXPECT_FLOAT_EQ(WheelRatio(-1), std::exp(static_cast<float>(-1.0 / 120.0) * std::log(base)));
}

TEST_F(NavigationTest, WheelScalesTheDistanceAlongTheLineOfSight) {
    PlaceTarget(5.0f, 5.0f, 5.0f);
    PlaceCamera(5.0f, 5.0f, 1005.0f);
    // The target stands at height 5, so the distance is 1000; a notch makes it 1100 and the notch
    // back 1000 again. Each turn raises the revision once.
    view->Wheel(120);
    EXPECT_FLOAT_EQ(camera().Position.Z - 5.0f, 1100.0f);
    view->Wheel(-120);
    EXPECT_FLOAT_EQ(camera().Position.Z - 5.0f, 1000.0f);
    EXPECT_EQ(camera().Position.X, 5.0f);
    EXPECT_EQ(camera().Position.Y, 5.0f);
    EXPECT_EQ(camera().PositionRevision(), 2u);
}

TEST_F(NavigationTest, CameraOnItsTargetStaysThere) {
    PlaceTarget(1.0f, 2.0f, 3.0f);
    PlaceCamera(1.0f, 2.0f, 3.0f);
    // With no distance there is no line of sight to scale and no heading to orbit from; the
    // position has to come through unchanged.
    view->Wheel(120);
    Drag(0, 0, 25, -40);
    EXPECT_EQ(camera().Position.X, 1.0f);
    EXPECT_EQ(camera().Position.Y, 2.0f);
    EXPECT_EQ(camera().Position.Z, 3.0f);
}

TEST_F(NavigationTest, ExtremeInputsNeverLeaveTheCameraNonFinite) {
    struct Case {
        const char* name;
        void (*act)(State&);
    };
    const Case cases[] = {
        {"wheel far out", [](State& s) { ViewController(s).Wheel(INT32_MAX); }},
        {"wheel far in, then out",
         [](State& s) {
             ViewController view(s);
             // The ratio for INT32_MIN is 0; the notch out after it must start from a position
             // that is still finite.
             view.Wheel(INT32_MIN);
             view.Wheel(120);
         }},
        {"drag across the int32 range",
         [](State& s) {
             ViewController view(s);
             view.Press(Press(PointerButton::Left, INT32_MIN, INT32_MAX));
             view.Move(MoveHolding(PointerButton::Left, INT32_MAX, INT32_MIN));
         }},
        {"drag beyond the int32 range",
         [](State& s) {
             ViewController view(s);
             view.Press(Press(PointerButton::Left, -1e300, 1e300));
             view.Move(MoveHolding(PointerButton::Left, 1e300, -INFINITY));
         }},
        {"huge orbit", [](State& s) { OrbitCamera(s.scene.camera, 3.0e38f, -3.0e38f); }},
        {"orbit at the float limit",
         [](State& s) {
             // Camera and target are 6e38 apart on each axis, beyond the largest float of about
             // 3.4e38, so the offset itself overflows in single precision.
             s.scene.camera.Position = {3.0e38f, -3.0e38f, 3.0e38f};
             s.scene.target.Position = {-3.0e38f, 3.0e38f, -3.0e38f};
             OrbitCamera(s.scene.camera, 0.0f, 45.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case. The fixture's view was made for the state replaced here, so
        // the cases build their own ViewController and must not use view.
        state = MakeState();
        PlaceCamera(30.0f, 40.0f, 50.0f);
        c.act(*state);
        EXPECT_TRUE(IsFinite(camera().Position));
    }
}

TEST(Orbit, CameraWithoutTargetDoesNotMove) {
    // The camera starts at height 1000. Both calls have to return before they reach for the
    // target, and without counting a new position.
    Camera camera(nullptr, nullptr);
    OrbitCamera(camera, 10.0f, 10.0f);
    MoveCameraDistance(camera, 2.0f);
    EXPECT_EQ(camera.Position.Z, 1000.0f);
    EXPECT_EQ(camera.PositionRevision(), 0u);
}

}  // namespace
}  // namespace virelap
