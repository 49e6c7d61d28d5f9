// The View menu, the pan, the double-click on a node and the keys, driven
// with real mouse and key events on the real window.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/go_to_dialog.h"
#include "session/measure_text.h"
#include "session/session_inspector.h"
#include "tests/app/form_fixture.h"
#include "viewer/drawn_lines.h"
#include "viewer/navigation.h"
#include "viewer/node_readout.h"
#include "viewer/palette.h"
#include "viewer/start_view.h"
#include "viewer/view_fit.h"

namespace virelap::testing {
namespace {

// A snapshot by value of where the camera and its target stand. It keeps the old numbers while the
// scene moves on, so a test can take one, act, and compare.
struct ViewPlacement {
    TCoordinates camera;
    TCoordinates target;
    // Exact, with no tolerance: the tests use it for views that the same arithmetic must reach
    // twice or that nothing may have moved. Where rounding is expected they compare the numbers
    // with EXPECT_NEAR instead.
    friend bool operator==(const ViewPlacement& a, const ViewPlacement& b) {
        auto same = [](const TCoordinates& p, const TCoordinates& q) {
            return p.X == q.X && p.Y == q.Y && p.Z == q.Z;
        };
        return same(a.camera, b.camera) && same(a.target, b.target);
    }
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of ViewPlacement. A
// failed EXPECT_EQ then prints the six coordinates instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ViewPlacement& v) {
    return out << "camera (" << v.camera.X << ", " << v.camera.Y << ", " << v.camera.Z
               << ") target (" << v.target.X << ", " << v.target.Y << ", " << v.target.Z << ")";
}

// Adds to the form fixture the few steps these tests share: opening a track through the menu,
// reading and setting the view, and giving the view the focus. Most tests put the view at
// Oblique() before they act, so that a placement found afterwards comes from the action and is not
// left over.
class ViewTest : public FormFixture {
  protected:
    // The path is queued first because the menu item asks the dialogs for it while it is
    // triggered. A failed ASSERT in a helper like this one leaves the helper only; the test that
    // called it goes on.
    void Open(const std::string& path) {
        dialogs->choices.push_back(path);
        form->Open1->trigger();
        ASSERT_TRUE(dialogs->errors.empty());
    }
    ViewPlacement Placement() { return {scene().camera.Position, scene().target.Position}; }
    // Sets both positions directly, past mouse, keys and menu, so the same placement results
    // wherever the step before left the view.
    void Place(const ViewPlacement& v) {
        scene().target.MoveTo(v.target.X, v.target.Y, v.target.Z);
        scene().camera.MoveTo(v.camera.X, v.camera.Y, v.camera.Z);
    }
    // An oblique view of the fixture's track, away from the open's.
    ViewPlacement Oblique() { return {{420, -150, 260}, {140, 90, 5}}; }
    ViewportSize Size() { return {form->GLSceneViewer1->width(), form->GLSceneViewer1->height()}; }
    // Gives the view the keyboard focus as the user does: a click on it.
    void FocusTheView() {
        // Qt has a focus widget only while one of the application's windows is active. Before that
        // hasFocus() is false, and Focused() has no widget to send keys to.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(form->GLSceneViewer1, Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();
        ASSERT_TRUE(form->GLSceneViewer1->hasFocus());
    }
    // The tests send keys here rather than to a widget they name, so a key takes the way it takes
    // for a user. Null while nothing has the focus; set the focus first.
    QWidget* Focused() { return QApplication::focusWidget(); }
};

// Items are checked by position and separators count, so an item added, removed or moved shifts
// every index after it.
TEST_F(ViewTest, ViewMenuSitsBetweenFileAndHelpWithItsItems) {
    const ViewMenu& view = form->viewMenu();
    const auto items = view.View1->actions();
    // An ASSERT, as the indexes below would run past the end of a shorter list. The 19 are 4
    // separators, 2 submenus and 13 plain items.
    ASSERT_EQ(items.size(), 19);
    // The texts below are compared with their ampersands, so the access letter of an item is part
    // of what is checked.
    EXPECT_EQ(items[0], view.WholeTrack1);
    EXPECT_EQ(items[0]->text(), "&Top (Whole Track)");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::Key_Home));
    EXPECT_EQ(items[1], view.AlongTheLap1);
    EXPECT_EQ(items[1]->text(), "Along the &Lap");
    EXPECT_EQ(items[2], view.Side1);
    EXPECT_EQ(items[2]->text(), "S&ide");
    EXPECT_EQ(items[3]->text(), "&Back to Start");
    EXPECT_EQ(items[4], view.WholeTrackAfterOpen1);
    EXPECT_EQ(items[4]->text(), "Whole Track After O&pen");
    EXPECT_TRUE(items[4]->isCheckable());
    EXPECT_FALSE(items[4]->isChecked());  // off by default: the window's start view
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[6], view.ZoomToCursor1);
    EXPECT_EQ(items[6]->text(), "&Zoom to Cursor");
    EXPECT_TRUE(items[6]->isCheckable());
    EXPECT_FALSE(items[6]->isChecked());  // off by default
    EXPECT_EQ(items[7], view.ReverseWheel1);
    EXPECT_EQ(items[7]->text(), "&Reverse Wheel");
    EXPECT_TRUE(items[7]->isCheckable());
    EXPECT_FALSE(items[7]->isChecked());
    EXPECT_EQ(items[8], view.FullScreen1);
    EXPECT_EQ(items[8]->text(), "&Full Screen");
    EXPECT_EQ(items[8]->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(items[9]->isSeparator());
    EXPECT_EQ(items[10]->text(), "&Smooth Lines");
    EXPECT_TRUE(items[10]->isCheckable());
    EXPECT_FALSE(items[10]->isChecked());
    EXPECT_EQ(items[11]->menu(), view.LineWidth1);
    EXPECT_EQ(items[11]->text(), "Line &Width");
    ASSERT_EQ(view.LineWidth1->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view.LineWidth1->actions()[i], view.LineWidths[static_cast<size_t>(i)]);
        // The first width alone is checked at the start; the other two must be off.
        EXPECT_EQ(view.LineWidths[static_cast<size_t>(i)]->isChecked(), i == 0);
    }
    EXPECT_EQ(view.LineWidths[1]->text(), "&2 pixels");
    EXPECT_TRUE(items[12]->isSeparator());
    EXPECT_EQ(items[13], form->trackCheck().TrackCheck1);
    EXPECT_EQ(items[13]->text(), "Track &Check");
    EXPECT_EQ(items[14], form->lapLineCheck().LapLineCheck1);
    EXPECT_EQ(items[14]->text(), "Lap Li&ne Check");
    EXPECT_EQ(items[15], form->Profiles1);
    EXPECT_EQ(items[16], form->changes().Changes1);
    EXPECT_EQ(items[16]->text(), "C&hanges");
    EXPECT_TRUE(items[17]->isSeparator());
    // A submenu sits in the list as an action of its own, so its menu() is what identifies it,
    // here as for Line Width above.
    EXPECT_EQ(items[18]->menu(), form->Show1Panel->Menu());
    EXPECT_FALSE(form->GLSceneViewer1->SmoothLines());
    // The keys of File > Open and File > Exit leave their captions as they are.
    EXPECT_EQ(form->Open1->text(), "&Open");
    EXPECT_EQ(form->Open1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(form->Exit2->text(), "E&xit");
    EXPECT_EQ(form->Exit2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST_F(ViewTest, WholeTrackShowsEveryDrawnNodeAndFillsTheView) {
    // Two shapes of track go through the same checks: the small one the fixture writes and a
    // sample read from disk.
    const std::string tracks[] = {WriteTrack(),
                                  std::string(VIRELAP_GUI_SAMPLES_DIR) + "/ridgeway/RIDGEWAY.DAT"};
    for (const std::string& track : tracks) {
        SCOPED_TRACE(track);
        Open(track);
        form->viewMenu().WholeTrack1->trigger();
        const QImage frame = Frame();
        const ViewportSize size = Size();

        const TCoordinates& e = scene().camera.Position;
        const TCoordinates& t = scene().target.Position;
        EXPECT_EQ(e.X, t.X);  // straight above, as after an open
        EXPECT_EQ(e.Y, t.Y);
        EXPECT_GT(e.Z, t.Z);

        // The limits start far outside any pixel and the wrong way round, so the first node sets
        // all four.
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        const TLineNode* leftmost = nullptr;
        const TLineNode* rightmost = nullptr;
        for (const DrawnLine& line : DrawnTrackLines(scene())) {
            for (const TLineNode& n : line.Nodes->Nodes()) {
                const PixelPoint p = Pixel(n.X, n.Y, n.Z);
                EXPECT_TRUE(p.x >= 0 && p.x <= size.Width && p.y >= 0 && p.y <= size.Height)
                    << p.x << ", " << p.y;
                // The node is noted before left and right take in its pixel; after the update
                // neither comparison could be true. On a tie the first node found stays.
                if (p.x < left) leftmost = &n;
                if (p.x > right) rightmost = &n;
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
        }
        const bool fillsAcross = right - left >= 0.9 * size.Width;
        const bool fillsUp = bottom - top >= 0.9 * size.Height;
        // One direction is enough: a track seldom has the proportions of the view, so the tighter
        // direction limits the fit and the other keeps a margin. In a view of 800 by 600 this asks
        // for 720 pixels across or 540 up.
        EXPECT_TRUE(fillsAcross || fillsUp) << right - left << " x " << bottom - top;
        // The outermost nodes are drawn in the frame.
        for (const TLineNode* n : {leftmost, rightmost}) {
            // Still null if no line had a node, in which case the loop above checked nothing.
            ASSERT_NE(n, nullptr);
            EXPECT_FALSE(ColoursAround(frame, Pixel(n->X, n->Y, n->Z)).empty());
        }
    }
}

TEST_F(ViewTest, BackToStartIsTheViewTheOpenLeft) {
    Open(WriteTrack());
    const ViewPlacement opened = Placement();
    // Moved away first; otherwise an item that did nothing would pass.
    Place(Oblique());
    form->viewMenu().BackToStart1->trigger();
    EXPECT_EQ(Placement(), opened);
}

TEST_F(ViewTest, PanKeepsThePointUnderTheCursor) {
    Open(WriteTrack());
    struct PanCase {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    };
    const PanCase cases[] = {{"middle drag", Qt::MiddleButton, {}},
                             {"Shift with a left drag", Qt::LeftButton, Qt::ShiftModifier}};
    for (const PanCase& c : cases) {
        // The list is built anew for each way of dragging, before its first drag. For the middle
        // drag Placement() is the open's view; for the Shift drag it is where the last middle drag
        // ended. The list holds copies, so start stays put while the scene moves.
        for (const ViewPlacement& start : {Placement(), Oblique()}) {
            SCOPED_TRACE(c.name);
            Place(start);
            const QPoint from(250, 180), to(530, 410);
            // The point of the target plane under the cursor when the drag begins.
            const Camera& camera = scene().camera;
            // e and t refer to the live positions: read here they give the view before the drag,
            // and in the checks below the view after it. The grabbed point therefore has to be
            // worked out before the press.
            const TCoordinates& e = camera.Position;
            const TCoordinates& t = scene().target.Position;
            const ViewBasis basis = LookAtBasis(camera).value_or(ViewBasis{});
            const long double depth = std::hypot(e.X - t.X, e.Y - t.Y, e.Z - t.Z);
            const Vec3 grabbed = ViewProjector(camera, basis, Size())
                                     .PointAt({1.0 * from.x(), 1.0 * from.y()}, depth);

            QTest::mousePress(form->GLSceneViewer1, c.button, c.modifiers, from);
            // Several moves rather than one jump, so an error that adds up from move to move would
            // show. Multiplying before dividing puts the second step at (390, 295) and the last
            // exactly on (530, 410).
            for (int i = 1; i <= 4; ++i) {
                QTest::mouseMove(form->GLSceneViewer1, from + (to - from) * i / 4);
            }
            QTest::mouseRelease(form->GLSceneViewer1, c.button, c.modifiers, to);

            // The same point in space, projected with the camera as it stands after the drag, has
            // to lie where the button was released.
            const PixelPoint seen =
                Pixel(static_cast<double>(grabbed.X), static_cast<double>(grabbed.Y),
                      static_cast<double>(grabbed.Z));
            EXPECT_NEAR(seen.x, to.x(), 1.0);
            EXPECT_NEAR(seen.y, to.y(), 1.0);
            // Camera and target moved together: the view did not turn.
            EXPECT_NEAR(e.X - t.X, start.camera.X - start.target.X, 1e-2);
            EXPECT_NEAR(e.Y - t.Y, start.camera.Y - start.target.Y, 1e-2);
            EXPECT_NEAR(e.Z - t.Z, start.camera.Z - start.target.Z, 1e-2);
            // An unchanged offset alone would also hold if nothing had moved.
            EXPECT_NE(t.X, start.target.X);
        }
    }
}

// Ctrl+click on a Race node, then on a Pit node: a thin line joins them in
// its own colour, over the lines; Escape ends it. (What the measure says is
// the session's, tested there.)
TEST_F(ViewTest, TwoCtrlClicksDrawTheMeasureLineBetweenTheirNodes) {
    Open(WriteTrack());
    form->viewMenu().WholeTrack1->trigger();
    // Copies of the nodes, taken before the clicks, so the expected places do not depend on what a
    // click does to the scene.
    const TLineNode race = scene().LapLine(2)->Nodes()[40];  // DLat -4
    const TLineNode pit = scene().LapLine(5)->Nodes()[70];   // DLat 20
    // Mouse events here take whole pixels, so a click lands at most half a pixel from the node in
    // each direction.
    auto pixelOf = [&](const TLineNode& n) {
        const PixelPoint p = Pixel(n.X, n.Y, n.Z);
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    };
    QTest::mouseClick(form->GLSceneViewer1, Qt::LeftButton, Qt::ControlModifier, pixelOf(race));
    QTest::mouseClick(form->GLSceneViewer1, Qt::LeftButton, Qt::ControlModifier, pixelOf(pit));
    const QImage frame = Frame();
    const QColor measure = QColor::fromRgbF(MeasureColor.R, MeasureColor.G, MeasureColor.B);
    // Sampled between the two nodes and not at them, where the lap lines have their own colours. A
    // straight line in space stays straight on screen, so the point a quarter of the way along
    // projects onto the drawn line too.
    for (double t : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(t);
        const PixelPoint p = Pixel(race.X + t * (pit.X - race.X), race.Y + t * (pit.Y - race.Y),
                                   race.Z + t * (pit.Z - race.Z));
        EXPECT_TRUE(Contains(ColoursAround(frame, p), measure));
    }
    FocusTheView();
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_FALSE(scene().Measure.has_value());
    // The picture is checked as well as the scene: the line has to be gone from a new frame.
    EXPECT_FALSE(Contains(
        ColoursAround(Frame(), Pixel((race.X + pit.X) / 2.0, (race.Y + pit.Y) / 2.0, race.Z)),
        measure));
}

// Edit > Go To... with its keys: the place is framed; one not on the track
// is said in the dialog, which stays for another try; the place framed is
// ringed.
TEST_F(ViewTest, GoToFramesARecordTypedInAndSaysWhatIsNotOnTheTrack) {
    Open(WriteTrack());
    Place(Oblique());
    // Taken before the click that gives the focus, so the comparisons with it require that the
    // click, the shortcut and the refused numbers all leave the view alone.
    const ViewPlacement before = Placement();
    FocusTheView();
    QTest::keyClick(Focused(), Qt::Key_G, Qt::ControlModifier);
    GoToDialog* dialog = form->goToDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_FALSE(dialog->isModal());
    dialog->Kind()->setCurrentIndex(1);  // Record
    QTest::keyClicks(dialog->Number(), "250");
    QTest::keyClick(dialog->Number(), Qt::Key_Return);
    EXPECT_EQ(dialog->Why()->text(), "Record 250 is not on the track: its records are 0 to 99.");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Placement(), before);
    // The whole reason reads: its lines fit the label, the label the dialog.
    QLabel* why = dialog->Why();
    // heightForWidth() is the height the wrapped text needs at the label's present width; a lower
    // label would cut off its last lines.
    EXPECT_GE(why->height(), why->heightForWidth(why->width()));
    EXPECT_TRUE(dialog->rect().contains(QRect(why->mapTo(dialog, QPoint(0, 0)), why->size())));

    // Any number as typed: a fraction of a record is said in words.
    dialog->Number()->selectAll();
    QTest::keyClicks(dialog->Number(), "12.345");
    QTest::keyClick(dialog->Number(), Qt::Key_Return);
    EXPECT_EQ(dialog->Why()->text(),
              "Record 12.345 is not on the track: records are whole numbers, 0 to 99.");
    EXPECT_EQ(Placement(), before);

    // Selected, so that typing replaces the refused 12.345 instead of adding to it.
    dialog->Number()->selectAll();
    QTest::keyClicks(dialog->Number(), "60");
    QTest::keyClick(dialog->Number(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    const TLinePoint& centre = state().Points.CenterPoints()[60];
    const PixelPoint middle = Pixel(centre.X, centre.Y, centre.Z);
    EXPECT_NEAR(middle.x, 400.0, 30.0);
    EXPECT_NEAR(middle.y, 300.0, 30.0);
    // The camera keeps its direction.
    const TCoordinates& e = scene().camera.Position;
    const TCoordinates& t = scene().target.Position;
    // Framing may change the distance, so the vertical offset is compared as a share of it. For
    // Oblique() that is 255 of about 448.4, or 0.569.
    const double was =
        std::hypot(before.camera.X - before.target.X, before.camera.Y - before.target.Y,
                   before.camera.Z - before.target.Z);
    const double now = std::hypot(e.X - t.X, e.Y - t.Y, e.Z - t.Z);
    EXPECT_NEAR((e.Z - t.Z) / now, (before.camera.Z - before.target.Z) / was, 1e-4);
    // The framed place is ringed for a while, the clock ticking meanwhile.
    EXPECT_FALSE(PixelsOf(Frame(), Colour(FrameMarkColor)).empty());
    EXPECT_TRUE(form->markTimer().Running());
}

// View > Top, Along the Lap and Side place the camera as the core's views do.
TEST_F(ViewTest, TopAlongTheLapAndSidePlaceTheCamera) {
    Open(WriteTrack());
    struct Case {
        QAction* item;
        std::function<void(Scene&)> expected;
    };
    const Case cases[] = {
        {form->viewMenu().WholeTrack1, [&](Scene& s) { WholeTrack(s, Size()); }},
        {form->viewMenu().AlongTheLap1, [](Scene& s) { AlongTheLap(s); }},
        {form->viewMenu().Side1, [&](Scene& s) { SideView(s, Size()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->text().toStdString());
        Place(Oblique());
        c.item->trigger();
        // What the menu item did is kept, then the core's function runs from the same oblique
        // start. Anything either takes from the current view is thus equal, and the results can be
        // compared exactly.
        const ViewPlacement placed = Placement();
        Place(Oblique());
        c.expected(scene());
        EXPECT_EQ(Placement(), placed);
        // Two steps that both did nothing would also agree with each other.
        EXPECT_FALSE(placed == Oblique());
    }
}

// Qt's mouse events and keys as the session takes them: the button, the
// buttons held and the modifiers in the session's bits, and the view's keys.
TEST(ViewEventsTest, QtEventsBecomeTheSessionsPlainEvents) {
    // The cases fix the bits of the held buttons: left 1, middle 2, right 4, back 8. Qt's own
    // flags have right as 2 and middle as 4, so a plain cast would not do: middle with left is 5
    // in Qt and 3 here.
    struct MouseCase {
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        PointerButton expected;
        uint8_t heldBits;
        uint8_t modifierBits;
    };
    const std::vector<MouseCase> mice = {
        {Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, PointerButton::Left, 1, 0},
        {Qt::MiddleButton, Qt::MiddleButton | Qt::LeftButton, Qt::ShiftModifier,
         PointerButton::Middle, 3, kShift},
        {Qt::RightButton, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier,
         PointerButton::Right, 4, kControl | kAlt},
        {Qt::BackButton, Qt::BackButton, Qt::MetaModifier, PointerButton::Other, 8, kMeta},
        {Qt::NoButton, Qt::NoButton, Qt::NoModifier, PointerButton::None, 0, 0},
    };
    for (const MouseCase& c : mice) {
        SCOPED_TRACE(static_cast<int>(c.button));
        // A fractional position, so rounding it to whole pixels on the way would fail the checks
        // below.
        const QMouseEvent event(QEvent::MouseButtonPress, QPointF(12.5, 40.0), QPointF(12.5, 40.0),
                                c.button, c.held, c.modifiers);
        const PointerEvent plain = TGLSceneViewer::PointerOf(event);
        EXPECT_EQ(plain.At.x, 12.5);
        EXPECT_EQ(plain.At.y, 40.0);
        EXPECT_EQ(plain.Button, c.expected);
        EXPECT_EQ(plain.Buttons, c.heldBits);
        EXPECT_EQ(plain.Modifiers, c.modifierBits);
    }
    struct KeyCase {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Empty for a key that is not the view's. Ctrl+Left is such a key although Left alone is
        // one, while Shift with + still zooms, as many keyboards need Shift to type it.
        std::optional<ViewKey> expected;
    };
    const std::vector<KeyCase> keys = {
        {Qt::Key_Left, Qt::NoModifier, ViewKey::Left},
        {Qt::Key_Right, Qt::NoModifier, ViewKey::Right},
        {Qt::Key_Up, Qt::NoModifier, ViewKey::Up},
        {Qt::Key_Down, Qt::NoModifier, ViewKey::Down},
        {Qt::Key_Plus, Qt::ShiftModifier, ViewKey::ZoomIn},
        {Qt::Key_Equal, Qt::NoModifier, ViewKey::ZoomIn},
        {Qt::Key_PageUp, Qt::NoModifier, ViewKey::ZoomIn},
        {Qt::Key_Minus, Qt::NoModifier, ViewKey::ZoomOut},
        {Qt::Key_PageDown, Qt::NoModifier, ViewKey::ZoomOut},
        {Qt::Key_Escape, Qt::NoModifier, ViewKey::Escape},
        {Qt::Key_Left, Qt::ControlModifier, std::nullopt},
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
    };
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(c.key);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(TGLSceneViewer::KeyOf(event), c.expected);
    }
}

TEST_F(ViewTest, ArrowsAndZoomKeysOfTheFocusedViewMoveAsTheMouseDoes) {
    Open(WriteTrack());
    FocusTheView();
    struct KeyCase {
        const char* name;
        Qt::Key key;
        int dx, dy;  // the drag it stands for, or
        int wheel;   // the notch
    };
    // An arrow stands for a drag of 10 pixels its own way; + and Page Up stand for a wheel step of
    // -120, - and Page Down for 120.
    const KeyCase cases[] = {
        {"Left", Qt::Key_Left, -10, 0, 0},       {"Right", Qt::Key_Right, 10, 0, 0},
        {"Up", Qt::Key_Up, 0, -10, 0},           {"Down", Qt::Key_Down, 0, 10, 0},
        {"+", Qt::Key_Plus, 0, 0, -120},         {"-", Qt::Key_Minus, 0, 0, 120},
        {"Page Up", Qt::Key_PageUp, 0, 0, -120}, {"Page Down", Qt::Key_PageDown, 0, 0, 120},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Place(Oblique());
        if (c.wheel != 0) {
            form->FormMouseWheel(c.wheel);
        } else {
            QTest::mousePress(form->GLSceneViewer1, Qt::LeftButton, {}, QPoint(400, 300));
            QTest::mouseMove(form->GLSceneViewer1, QPoint(400 + c.dx, 300 + c.dy));
            QTest::mouseRelease(form->GLSceneViewer1, Qt::LeftButton, {},
                                QPoint(400 + c.dx, 300 + c.dy));
        }
        const ViewPlacement byMouse = Placement();
        // Without this a key that does nothing would match a mouse step that does nothing.
        ASSERT_FALSE(byMouse == Oblique());

        Place(Oblique());
        QTest::keyClick(Focused(), c.key);
        EXPECT_EQ(Placement(), byMouse);
    }
    // + nearer: one notch toward the user.
    Place(Oblique());
    // The loop shows only that key and wheel agree, not which way they go. Here the camera's
    // distance from Oblique()'s target (140, 90, 5) has to fall from about 448.4 to 448.4 / 1.1,
    // about 407.6.
    const float distance = std::hypot(420.0f - 140, -150.0f - 90, 260.0f - 5);
    QTest::keyClick(Focused(), Qt::Key_Plus);
    const TCoordinates& e = scene().camera.Position;
    EXPECT_NEAR(std::hypot(e.X - 140, e.Y - 90, e.Z - 5), distance / 1.1f, 1e-2);
}

TEST_F(ViewTest, WindowKeysDoWhatTheirMenuItemsDo) {
    const std::string track = WriteTrack();
    Open(track);
    Place(Oblique());
    form->viewMenu().WholeTrack1->trigger();
    const ViewPlacement whole = Placement();

    // Home wherever the focus is but in the log.
    FocusTheView();
    // The view, a button and a radio button: Home has to work from each, not from the view alone.
    for (QWidget* w :
         {static_cast<QWidget*>(form->GLSceneViewer1), static_cast<QWidget*>(form->Button3),
          static_cast<QWidget*>(form->RadioGroup1Items->button(0))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus();
        QApplication::processEvents();
        Place(Oblique());
        QTest::keyClick(Focused(), Qt::Key_Home);
        EXPECT_EQ(Placement(), whole);
    }
    // In the log Home moves the caret to the start of the line.
    form->Memo1->setFocus();
    QApplication::processEvents();
    // From the end of the log Home has to bring the caret to position 0 of its line, and the view
    // has to stay at Oblique(): the log gets the key, not the menu item.
    form->Memo1->moveCursor(QTextCursor::End);
    Place(Oblique());
    QTest::keyClick(Focused(), Qt::Key_Home);
    EXPECT_EQ(Placement(), Oblique());
    EXPECT_EQ(form->Memo1->textCursor().positionInBlock(), 0);

    // Ctrl+O opens as File > Open does.
    FocusTheView();
    const auto logBefore = LogLines();
    dialogs->choices.push_back(track);
    Place(Oblique());
    QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
    // The queued answer is used up, so the key did ask for a file.
    EXPECT_EQ(dialogs->choices.size(), 0u);
    const auto logAfter = LogLines();
    // The formula takes one line as not written by an open: with 1 + n lines before there are 1 +
    // 2n after, so 5 become 9.
    EXPECT_EQ(logAfter.size(), 2 * logBefore.size() - 1);  // one more open's lines
    // The start view is fetched through the menu and then compared with what another open by key
    // leaves, beginning from an oblique view.
    form->viewMenu().BackToStart1->trigger();
    const ViewPlacement start = Placement();
    Place(Oblique());
    dialogs->choices.push_back(track);
    QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Placement(), start);

    // Ctrl+Q exits as File > Exit does.
    QTest::keyClick(Focused(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    // The fixture still holds the form after its window has closed, so the scene can be read: no
    // lap line may be left in it.
    for (const Line* line : scene().LapLines()) EXPECT_EQ(line, nullptr);
}

TEST_F(ViewTest, ArrowsStillMoveThroughTheLapLinesList) {
    Open(WriteTrack());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->RadioGroup1Items->button(0)->setFocus();
    QApplication::processEvents();
    // With the focus in the list the arrows step its items, 0 to 1 to 2 and back to 1; the same
    // keys pan when the view has the focus, so the placement must not change.
    const ViewPlacement before = Placement();
    QTest::keyClick(Focused(), Qt::Key_Down);
    QTest::keyClick(Focused(), Qt::Key_Down);
    EXPECT_EQ(form->ItemIndex(), 2);
    QTest::keyClick(Focused(), Qt::Key_Up);
    EXPECT_EQ(form->ItemIndex(), 1);
    EXPECT_EQ(Placement(), before);
}

TEST_F(ViewTest, SmoothLinesDrawsMultisampledEdges) {
    // A slanted magenta line on black: without smoothing every pixel is all
    // magenta or black; multisampled, its edges take part of the colour.
    scene().target.MoveTo(200, 150, 0);
    scene().camera.MoveTo(200, 150, 300);
    Line& line = *scene().LapLine(0);
    line.LineColor = {1.0f, 0.0f, 1.0f, 1.0f};
    // Node marks would draw pixels of their own and disturb the count.
    line.Marks = NodeMarks::None;
    line.AddNode(150, 120, 0);
    line.AddNode(260, 170, 0);
    // Counts the pixels that are partly magenta: red equal to blue, no green, above 0 and below
    // 250. (128, 0, 128) counts; black and full magenta at 255 do not.
    auto partial = [](const QImage& frame) {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QColor c = frame.pixelColor(x, y);
                // Magenta pixels only: the line's, not the axes'.
                if (c.green() == 0 && c.red() == c.blue() && c.red() > 0 && c.red() < 250) ++count;
            }
        }
        return count;
    };
    const QImage sharp = Frame();
    EXPECT_EQ(partial(sharp), 0);

    form->viewMenu().SmoothLines1->trigger();
    EXPECT_TRUE(form->GLSceneViewer1->SmoothLines());
    const QImage smooth = Frame();
    EXPECT_GT(partial(smooth), 20);
    // Still where the projection puts it.
    const auto around = ColoursAround(smooth, Pixel(205, 145, 0));
    EXPECT_TRUE(std::any_of(around.begin(), around.end(), [](const QColor& c) {
        return c.green() == 0 && c.red() == c.blue() && c.red() >= 128;
    }));

    form->viewMenu().SmoothLines1->trigger();
    // Switched off again, the frame has to match the first one pixel for pixel.
    EXPECT_TRUE(Frame() == sharp);
}

}  // namespace
}  // namespace virelap::testing
