// The view's mouse and keys as the controller takes them: clicks against
// drags, panning, the pin and the readout, double-clicks and keys.
#include "session/view_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "session/measure_text.h"
#include "tests/support/open_fixture.h"
#include "viewer/navigation.h"
#include "viewer/view_fit.h"

namespace virelap::testing {
namespace {

// A button's enum value serves also as its bit in the mask of held buttons, so these can be passed
// to Move as they are.
constexpr uint8_t kLeft = static_cast<uint8_t>(PointerButton::Left);
constexpr uint8_t kMiddle = static_cast<uint8_t>(PointerButton::Middle);

// The pressed button is also the only one held, so the mask is that button's own bit.
PointerEvent Press(PointerButton button, PixelPoint at, uint8_t modifiers = 0) {
    return {at, button, static_cast<uint8_t>(button), modifiers};
}
// No button is held any more and no modifier is passed on. A Ctrl+click in these tests therefore
// carries its Ctrl in the press alone, and the controller has to remember it until the release.
PointerEvent Release(PointerButton button, PixelPoint at) {
    return {at, button, 0, 0};
}
// With the mask at 0 this is a hover; with a button's bit set it is a step of a drag.
PointerEvent Move(PixelPoint at, uint8_t buttons = 0) {
    return {at, PointerButton::None, buttons, 0};
}

// Compares exactly, without a tolerance. That suits places which were copied, left alone or
// reached by the same arithmetic, but not ones worked out by two different routes.
bool SamePlace(const TCoordinates& a, const TCoordinates& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// What each key does, and that Ctrl, Alt or Meta leave it to the shell's
// menus while Shift (which + needs on many keyboards) does not.
TEST(ViewKeysTest, EachKeyAndItsModifiers) {
    // An expected nullopt means the view does not take the key.
    struct Case {
        KeyCap key;
        uint8_t modifiers;
        std::optional<ViewKey> expected;
    };
    const Case cases[] = {
        {KeyCap::Left, 0, ViewKey::Left},
        {KeyCap::Right, 0, ViewKey::Right},
        {KeyCap::Up, 0, ViewKey::Up},
        {KeyCap::Down, 0, ViewKey::Down},
        {KeyCap::Plus, kShift, ViewKey::ZoomIn},
        {KeyCap::Equal, 0, ViewKey::ZoomIn},
        {KeyCap::PageUp, 0, ViewKey::ZoomIn},
        {KeyCap::Minus, 0, ViewKey::ZoomOut},
        {KeyCap::PageDown, 0, ViewKey::ZoomOut},
        {KeyCap::Escape, 0, ViewKey::Escape},
        {KeyCap::Left, kControl, std::nullopt},
        {KeyCap::Plus, kAlt, std::nullopt},
        {KeyCap::Escape, kMeta, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        EXPECT_EQ(ViewKeyOf(c.key, c.modifiers), c.expected);
    }
}

// Each key moves the camera exactly as its drag of 10 pixels or its wheel
// notch does.
TEST(ViewKeysTest, KeysMoveAsTheirDragOrNotch) {
    // A row gives either a drag or a notch: a wheel other than 0 selects the notch, and dx and dy
    // are then not used.
    struct Case {
        const char* name;
        ViewKey key;
        int dx, dy;  // the drag, or
        int wheel;   // the notch
    };
    const Case cases[] = {
        {"left", ViewKey::Left, -10, 0, 0},       {"right", ViewKey::Right, 10, 0, 0},
        {"up", ViewKey::Up, 0, -10, 0},           {"down", ViewKey::Down, 0, 10, 0},
        {"zoom in", ViewKey::ZoomIn, 0, 0, -120}, {"zoom out", ViewKey::ZoomOut, 0, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Key and mouse each get a state of their own, set to the same start, so neither movement
        // adds to the other.
        auto byKey = MakeState();
        auto byMouse = MakeState();
        for (State* s : {byKey.get(), byMouse.get()}) {
            s->scene.target.MoveTo(10, -20, 5);
            // The camera stands off the target by 300, 400 and 300, on no axis, so turning either
            // way and zooming all change its X.
            s->scene.camera.MoveTo(310, 380, 305);
        }
        EXPECT_TRUE(ViewController(*byKey).Key(c.key).Handled);
        ViewController mouse(*byMouse);
        if (c.wheel != 0) {
            mouse.Wheel(c.wheel);
        } else {
            // The press sets the point the drag is measured from; for the left key the move then
            // goes from 400 to 390. No release is needed, since the camera follows the move
            // itself.
            mouse.Press(Press(PointerButton::Left, {400, 300}));
            mouse.Move(Move({400.0 + c.dx, 300.0 + c.dy}, kLeft));
        }
        EXPECT_TRUE(SamePlace(byKey->scene.camera.Position, byMouse->scene.camera.Position));
        // Without this, a key and a drag that both did nothing would count as equal.
        EXPECT_NE(byKey->scene.camera.Position.X, 310.0f);
    }
}

// Each test starts from a small track that is open and framed whole. The controller and the tests
// share the fixture's state: input goes in through view, and its effect is read from the responses
// or from state->scene. The base class is built before the members here, so state exists when view
// is bound to it.
class ViewControllerTest : public OpenFixture {
  protected:
    void SetUp() override {
        Open(PutTrack(SimpleTrk()));
        ASSERT_TRUE(result.Completed());
        // The framing needs the track's extent, so it comes after the open. It also brings the
        // centre line's nodes into view for CentreNode.
        WholeTrack(state->scene, view.Size());
    }
    // Where node n of the centre line shows in the view.
    PixelPoint CentreNode(size_t n) {
        const TLineNode& node = state->scene.CenterLine()->Nodes().at(n);
        // The pixel holds only for the camera as it is now; after a pan, zoom or turn it has to be
        // asked for again. The result is dereferenced unchecked, so the node must be one that
        // projects.
        return *ViewProjector(state->scene.camera, view.Basis(), view.Size())
                    .Pixel(node.X, node.Y, node.Z);
    }
    // Press and release at one pixel, with no move between. The response kept is the release's,
    // since that is where a click takes effect.
    void Click(PixelPoint at) {
        view.Press(Press(PointerButton::Left, at));
        last = view.Release(Release(PointerButton::Left, at));
    }

    ViewController view{*state};
    ViewResponse last;
    // Far from every line of the track, which runs along the middle of the view.
    static constexpr PixelPoint kEmpty{5.0, 5.0};
};

// Finding the text at position 0 checks only how the readout begins, so the values after the
// record number are free to change.
TEST_F(ViewControllerTest, HoverReadsTheNodeUnderThePointerAndLeavingClearsIt) {
    EXPECT_TRUE(view.Move(Move(CentreNode(40))).ReadoutChanged);
    EXPECT_EQ(view.ReadoutText().rfind("Centre line \u00b7 record 40 of 100", 0), 0u)
        << view.ReadoutText();
    EXPECT_FALSE(view.Move(Move(CentreNode(40))).ReadoutChanged);  // nothing new to show
    EXPECT_TRUE(view.Move(Move(kEmpty)).ReadoutChanged);
    EXPECT_EQ(view.ReadoutText(), "");
    view.Move(Move(CentreNode(40)));
    view.Leave();
    EXPECT_EQ(view.ReadoutText(), "");
}

TEST_F(ViewControllerTest, AClickPinsAndMarksTheNodeAndAClickOnEmptySpaceOrEscapeUnpins) {
    // The pointer has not hovered here first: the click finds the node by itself.
    Click(CentreNode(40));
    ASSERT_TRUE(view.Pinned());
    EXPECT_TRUE(last.PinnedChanged);
    EXPECT_EQ(view.PinnedDistance(), state->Points.CenterPoints()[40].Dist / 19685.0);
    const TLineNode& node = state->scene.CenterLine()->Nodes()[40];
    ASSERT_TRUE(state->scene.PinMark);
    // The mark lies exactly on the node, not at the place under the pixel clicked.
    EXPECT_TRUE(SamePlace(*state->scene.PinMark, {node.X, node.Y, node.Z}));
    const std::string pinned = view.ReadoutText();
    view.Move(Move(kEmpty));  // the pin holds the readout
    EXPECT_EQ(view.ReadoutText(), pinned);

    Click(kEmpty);
    EXPECT_FALSE(view.Pinned());
    EXPECT_FALSE(state->scene.PinMark);
    EXPECT_EQ(view.PinnedDistance(), std::nullopt);

    Click(CentreNode(40));
    EXPECT_TRUE(view.Key(ViewKey::Escape).PinnedChanged);
    EXPECT_FALSE(view.Pinned());
    // The first Escape used the key up; with no pin and no measure left, the view reports it as
    // not handled.
    EXPECT_FALSE(view.Key(ViewKey::Escape).Handled);  // nothing left to unpin
}

TEST_F(ViewControllerTest, ADragOrAModifiedPressIsNoClick) {
    const PixelPoint at = CentreNode(40);
    struct Case {
        const char* name;
        PointerEvent press;
        PixelPoint release;
    };
    // Three pixels are already a drag. The other two rows release where they pressed, so only the
    // modifier or the button keeps them from being clicks.
    const Case cases[] = {
        {"moved away before the release", Press(PointerButton::Left, at), {at.x + 3, at.y}},
        {"Shift pans", Press(PointerButton::Left, at, kShift), at},
        {"the middle button pans", Press(PointerButton::Middle, at), at},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.Press(c.press);
        view.Move(Move(c.release, c.press.Buttons));
        view.Release(Release(c.press.Button, c.release));
        EXPECT_FALSE(view.Pinned());
    }
    // Away and back again: the view has moved, so it is no click either.
    view.Press(Press(PointerButton::Left, at));
    // Five pixels out and back leaves press and release at the same pixel, so comparing those two
    // alone would wrongly see a click. The move in between has to be remembered.
    view.Move(Move({at.x + 5, at.y}, kLeft));
    view.Move(Move(at, kLeft));
    view.Release(Release(PointerButton::Left, at));
    EXPECT_FALSE(view.Pinned());
}

TEST_F(ViewControllerTest, AMiddleDragPansAndTheButtonsReleaseEndsIt) {
    // Copies, not references: the scene's own positions change with the moves below.
    const TCoordinates target = state->scene.target.Position;
    view.Press(Press(PointerButton::Middle, {400, 300}));
    view.Move(Move({420, 300}, kMiddle));
    EXPECT_FALSE(SamePlace(state->scene.target.Position, target));
    view.Release(Release(PointerButton::Middle, {420, 300}));
    const TCoordinates panned = state->scene.target.Position;
    const TCoordinates camera = state->scene.camera.Position;
    view.Move(Move({500, 300}, kLeft));  // the left button held on now orbits
    // Orbiting turns the camera about a fixed target, whereas a pan moves the target. A middle
    // drag that had not ended would show here as a moved target.
    EXPECT_TRUE(SamePlace(state->scene.target.Position, panned));
    EXPECT_FALSE(SamePlace(state->scene.camera.Position, camera));
}

TEST_F(ViewControllerTest, ADoubleClickOnANodeMakesItTheTargetAndPinsNothing) {
    const TCoordinates camera = state->scene.camera.Position;
    const TCoordinates target = state->scene.target.Position;
    const PixelPoint at = CentreNode(30);
    view.Press(Press(PointerButton::Left, at));
    view.Release(Release(PointerButton::Left, at));
    // The first click of the pair pins the node. Unpinning it here makes the last check speak for
    // the double-click and the release after it alone.
    view.Key(ViewKey::Escape);
    view.DoubleClick(Press(PointerButton::Left, at));
    view.Release(Release(PointerButton::Left, at));
    EXPECT_FALSE(view.Pinned());
    const TLineNode& node = state->scene.CenterLine()->Nodes()[30];
    EXPECT_TRUE(SamePlace(state->scene.target.Position, {node.X, node.Y, node.Z}));
    // The camera moves along with the target, so its height above it stays the same. The sums are
    // rounded differently, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(state->scene.camera.Position.Z - node.Z, camera.Z - target.Z);
}

TEST(MeasureTextTest, GivesTheDistanceAndTheDifferencesFromTheFirstNode) {
    struct Case {
        MeasuredNode from, to;
        const char* text;
    };
    // Each node is X, Y, height and DLat, and the differences are second minus first. In the
    // second case 12 across and 5 up give 13.00 apart, and 1.25 - (-4) gives DLat +5.25. In the
    // third, -0.004 - 3.2 is -3.204, shown as -3.20. A rise gets a plus sign, a difference of zero
    // no sign.
    const Case cases[] = {
        {{0, 0, 0, 0},
         {3, 4, 0, 0},
         "Measure: 5.00 m apart \u00b7 height 0.00 m \u00b7 DLat 0.00 m"},
        {{10, 0, 2.5, -4},
         {10, 12, 7.5, 1.25},
         "Measure: 13.00 m apart \u00b7 height +5.00 m \u00b7 DLat +5.25 m"},
        {{1, 1, 7, 3.2},
         {1, 1, 6.5, -0.004},
         "Measure: 0.50 m apart \u00b7 height -0.50 m \u00b7 DLat -3.20 m"},
    };
    for (const Case& c : cases) EXPECT_EQ(MeasureText(c.from, c.to), c.text);
}

// Ctrl+click, then Ctrl+click again: the status text and the line between the
// two nodes; a third starts anew, a Ctrl+click on empty space or Escape ends it.
TEST_F(ViewControllerTest, TwoCtrlClicksMeasureBetweenTheirNodes) {
    // The Race line three metres to the max side of the centre line.
    writer::LapSet laps = SimpleLaps();
    // Place 2 in the set is the line read back below as LapLine(2).
    laps[2] = writer::UniformLap(100, 3.0f);
    writer::WriteLapFiles(dir.path(), laps);
    Reload((dir / "TRACK.TRK").string());
    ASSERT_TRUE(result.Completed());
    // The fixture's Reload changes the state without going through view, so the controller has to
    // be told. The framing is then done anew for the lines just read.
    view.TrackOpened(true);
    WholeTrack(state->scene, view.Size());
    auto ctrlClick = [this](PixelPoint at) {
        view.Press(Press(PointerButton::Left, at, kControl));
        last = view.Release(Release(PointerButton::Left, at));
    };
    // These refer into the scene's own lines and would dangle if a reload replaced them; none
    // follows in this test.
    const TLineNode& from = state->scene.CenterLine()->Nodes()[10];
    const TLineNode& to = state->scene.LapLine(2)->Nodes()[60];
    auto pixel = [this](const TLineNode& n) {
        return *ViewProjector(state->scene.camera, view.Basis(), view.Size()).Pixel(n.X, n.Y, n.Z);
    };

    ctrlClick(pixel(from));
    EXPECT_TRUE(last.MeasureChanged);
    EXPECT_EQ(view.MeasureText(), kMeasureFirstNode);
    EXPECT_FALSE(view.Pinned());  // a Ctrl+click pins nothing
    ASSERT_TRUE(state->scene.Measure.has_value());
    EXPECT_TRUE(SamePlace(state->scene.Measure->From, {from.X, from.Y, from.Z}));
    // An empty To marks a measure that still waits for its second node.
    EXPECT_FALSE(state->scene.Measure->To.has_value());

    ctrlClick(pixel(to));
    EXPECT_TRUE(last.MeasureChanged);
    // The last value is the node's DLat: 0 on the centre line, 3 on the lap line written above.
    const MeasuredNode a{from.X, from.Y, from.Z, 0.0};
    const MeasuredNode b{to.X, to.Y, to.Z, 3.0};
    EXPECT_EQ(view.MeasureText(), MeasureText(a, b));
    // The line above compares two results of the same function; this one pins down the value
    // itself, 3.0 - 0.0 with its sign.
    EXPECT_NE(view.MeasureText().find("DLat +3.00 m"), std::string::npos) << view.MeasureText();
    ASSERT_TRUE(state->scene.Measure->To.has_value());
    EXPECT_TRUE(SamePlace(*state->scene.Measure->To, {to.X, to.Y, to.Z}));

    // A reload keeps it; a third node starts anew; empty space ends it.
    EXPECT_TRUE(view.TrackOpened(true).MeasureChanged);
    EXPECT_EQ(view.MeasureText(), MeasureText(a, b));
    // The node that ended the last measure becomes the first of a new one, so the text returns to
    // the prompt for a second node.
    ctrlClick(pixel(to));
    EXPECT_EQ(view.MeasureText(), kMeasureFirstNode);
    ctrlClick(kEmpty);
    EXPECT_TRUE(last.MeasureChanged);
    EXPECT_EQ(view.MeasureText(), "");
    EXPECT_FALSE(state->scene.Measure.has_value());

    ctrlClick(pixel(from));
    ctrlClick(pixel(to));
    EXPECT_TRUE(view.Key(ViewKey::Escape).MeasureChanged);
    EXPECT_FALSE(state->scene.Measure.has_value());
    // Only the first node is set here: opening another track drops a half-made measure too.
    ctrlClick(pixel(from));
    EXPECT_TRUE(view.TrackOpened(false).MeasureChanged);  // another track: it goes
    EXPECT_EQ(view.MeasureText(), "");
}

// With Zoom to Cursor the wheel keeps the point under the pointer in place;
// without it, or with the pointer outside the view, it zooms about the target.
TEST_F(ViewControllerTest, TheWheelZoomsAboutThePointerOnlyWithZoomToCursor) {
    const PixelPoint at{600, 150};
    const TCoordinates target = state->scene.target.Position;
    view.Wheel(-120, at);
    EXPECT_TRUE(SamePlace(state->scene.target.Position, target));
    view.SetZoomToCursor(true);
    // Zoom to Cursor is on now, but no pointer position is given, so the target must still stay
    // put.
    view.Wheel(-120);
    EXPECT_TRUE(SamePlace(state->scene.target.Position, target));
    // A reference, so it follows the camera: the depth below is the distance left after the two
    // notches above.
    const TCoordinates& e = state->scene.camera.Position;
    const long double depth = std::hypot(e.X - target.X, e.Y - target.Y, e.Z - target.Z);
    // The point under the pointer as deep as the target lies. It has to be taken before the next
    // notch, which moves the camera.
    const Vec3 under =
        ViewProjector(state->scene.camera, view.Basis(), view.Size()).PointAt(at, depth);
    view.Wheel(-120, at);
    EXPECT_FALSE(SamePlace(state->scene.target.Position, target));
    // Projected afresh with the moved camera: the same point must fall on the same pixel again,
    // within 0.05 of a pixel for rounding.
    const auto seen = ViewProjector(state->scene.camera, view.Basis(), view.Size())
                          .Pixel(under.X, under.Y, under.Z);
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(seen->x, at.x, 0.05);
    EXPECT_NEAR(seen->y, at.y, 0.05);
}

TEST_F(ViewControllerTest, AReloadKeepsThePinWhereItsNodeRemainsAndAnotherOpenLetsItGo) {
    Click(CentreNode(40));
    ASSERT_TRUE(view.Pinned());
    // The change is reported although the pin stays, so whoever shows it knows to take its values
    // again.
    EXPECT_TRUE(view.TrackOpened(true).PinnedChanged);
    EXPECT_TRUE(view.Pinned());
    // Fewer records: node 40 is gone.
    writer::WriteLapFiles(dir.path(), writer::SameLaps(writer::UniformLap(30, 0)));
    Reload((dir / "TRACK.TRK").string());
    ASSERT_TRUE(result.Completed());
    view.TrackOpened(true);
    // With 30 records there is no node 40 to hold on to, so even a reload lets the pin go, and its
    // mark with it.
    EXPECT_FALSE(view.Pinned());
    EXPECT_FALSE(state->scene.PinMark);

    // Node 10 exists in the shorter lap, so the pin below is lost to the other open and not to a
    // missing node.
    Click(CentreNode(10));
    ASSERT_TRUE(view.Pinned());
    view.TrackOpened(false);
    EXPECT_FALSE(view.Pinned());
    EXPECT_EQ(view.ReadoutText(), "");
}

}  // namespace
}  // namespace virelap::testing
