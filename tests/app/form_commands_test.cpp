// The window's commands and input: the menu, the buttons, the mouse and the
// wheel, and the follow timer.
#include <QtTest/qtestspontaneevent.h>

#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "session/open_command.h"
#include "session/session_inspector.h"
#include "tests/app/form_fixture.h"
#include "tests/support/told.h"
#include "viewer/navigation.h"

namespace virelap::testing {
namespace {

using FormCommandsTest = FormFixture;

// What a command could change in the window and its session, taken before and after it. The
// revisions stand beside the positions so that a counted change still shows when it ends on the
// same values.
struct Snapshot {
    std::vector<std::string> log;
    TCoordinates camera;
    TCoordinates target;
    uint64_t cameraRevision;
    uint64_t sceneRevision;  // a command that changes nothing draws nothing
    bool following;
    int itemIndex;
    friend bool operator==(const Snapshot& a, const Snapshot& b) {
        // The comparison is exact, with no tolerance, since a position nobody touched keeps the
        // very same floats.
        auto same = [](const TCoordinates& p, const TCoordinates& q) {
            return p.X == q.X && p.Y == q.Y && p.Z == q.Z;
        };
        return a.log == b.log && same(a.camera, b.camera) && same(a.target, b.target) &&
               a.cameraRevision == b.cameraRevision && a.sceneRevision == b.sceneRevision &&
               a.following == b.following && a.itemIndex == b.itemIndex;
    }
};

// Everything is copied, the log lines included, so an earlier snapshot stays as it was while the
// form goes on changing.
Snapshot Take(FormFixture& f, TForm1& form) {
    Scene& scene = StateOf(form.session()).scene;
    return {f.LogLines(),
            scene.camera.Position,
            scene.target.Position,
            scene.camera.PositionRevision(),
            scene.Changes.Revision(),
            StateOf(form.session()).followClock.Enabled,
            form.ItemIndex()};
}

// The length of the line from the camera to its target, which is what a turn of the wheel scales.
float CameraDistance(const Scene& scene) {
    const TCoordinates& e = scene.camera.Position;
    const TCoordinates& t = scene.target.Position;
    return std::hypot(e.X - t.X, e.Y - t.Y, e.Z - t.Z);
}

TEST_F(FormCommandsTest, SaveAndAboutBeepOnceAndChangeNothing) {
    // Exit1 must leave the window open, unlike Exit2 in the next test, which closes it.
    for (QAction* item : {form->Exit1, form->About1}) {
        SCOPED_TRACE(item->objectName().toStdString());
        const Snapshot before = Take(*this, *form);
        // The count keeps rising through the loop, so each item is measured from its own starting
        // value.
        const int beeps = dialogs->beeps;
        item->trigger();
        EXPECT_EQ(dialogs->beeps, beeps + 1);
        EXPECT_TRUE(dialogs->errors.empty());
        EXPECT_EQ(dialogs->choicesAsked, 0);
        EXPECT_TRUE(Take(*this, *form) == before);
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(FormCommandsTest, ExitReleasesThePoolsAndClosesTheWindow) {
    form->Exit2->trigger();
    EXPECT_FALSE(form->isVisible());
    // The slots are still there after the release and hold null, so the lists can be walked safely
    // by code that checks each entry.
    for (const Line* line : scene().LapLines()) EXPECT_EQ(line, nullptr);
    for (const Line* line : scene().TraceLines()) EXPECT_EQ(line, nullptr);
    // The centre line has to outlive the release. The loop therefore starts at slot 1 and asks for
    // null only from there on.
    ASSERT_NE(scene().CenterLine(), nullptr);
    for (size_t slot = 1; slot < kTrackLineCount; ++slot) {
        EXPECT_EQ(scene().trackGroup.Lines[slot], nullptr);
    }
    EXPECT_EQ(dialogs->beeps, 0);
}

// No tick of a ride may come once the lap and trace lines are gone.
TEST_F(FormCommandsTest, ExitStopsTheRideBeforeReleasingThePools) {
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // If the ride had not started, the checks after Exit2 would pass without showing anything.
    ASSERT_TRUE(form->followTimer().Running());
    form->Exit2->trigger();
    // The session's clock and the window's timer are separate states, and both have to stop: the
    // first says whether a ride is on, the second delivers the ticks.
    EXPECT_FALSE(StateOf(form->session()).followClock.Enabled);
    EXPECT_FALSE(form->followTimer().Running());
    for (const Line* line : scene().LapLines()) EXPECT_EQ(line, nullptr);
}

TEST_F(FormCommandsTest, CancelledOpenChangesNothing) {
    const Snapshot before = Take(*this, *form);
    // No choice has been queued, which the scripted dialogs answer as a cancelled box. The count
    // of one below shows that the box was really asked for.
    form->Open1->trigger();
    EXPECT_EQ(dialogs->choicesAsked, 1);
    EXPECT_TRUE(Take(*this, *form) == before);
}

// The window shows what the open command returns: the same open on a state
// of its own gives the lines and dialogs to expect.
TEST_F(FormCommandsTest, OpenReportsInTheLogAndDialogsAsTheCommandSays) {
    const std::string track = WriteTrack();
    // A good track, a missing one and the good one again: the last pass shows that a failed open
    // does not spoil the next.
    const std::string paths[] = {track, (dir / "MISSING.TRK").string(), track};
    // An empty log still holds one empty text block, so LogLines() starts with an empty string.
    std::vector<std::string> expectedLog{""};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A fresh state for each pass, so what the command reports here depends on the path alone
        // and not on earlier opens.
        auto reference = MakeState();
        Told told;
        told.Add(OpenTrack(*reference, path));

        dialogs->choices.push_back(path);
        // Errors and beeps are compared for each pass by itself and start from nothing. The log is
        // left alone, because the window keeps adding to it and expectedLog grows along with it.
        dialogs->errors.clear();
        dialogs->beeps = 0;
        form->Open1->trigger();

        // The first entry of each Told is skipped: the log's opening line is already in
        // expectedLog and comes once, however many opens follow.
        expectedLog.insert(expectedLog.end(), told.log.begin() + 1, told.log.end());
        EXPECT_EQ(LogLines(), expectedLog);
        std::vector<std::string> texts;
        for (const Dialog& d : told.dialogs) texts.push_back(d.text);
        EXPECT_EQ(dialogs->errors, texts);
        EXPECT_EQ(dialogs->beeps, told.beeps);
    }
    // Guards the index below, and also the case where both sides agree only because nothing was
    // logged.
    ASSERT_GT(expectedLog.size(), 2u);
    EXPECT_EQ(expectedLog[1], "TRK Loaded...");
    EXPECT_EQ(dialogs->errors, std::vector<std::string>{});
}

TEST_F(FormCommandsTest, ProgressBarShowsAPositionPastItsMaxAsFull) {
    form->Open1->trigger();  // cancelled: nothing set yet
    dialogs->choices.push_back(WriteTrack());
    form->Open1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    // 101 steps over 100 records: the build leaves the position one past Max.
    EXPECT_EQ(state().progress.Max, 100);
    EXPECT_EQ(state().progress.Position, 101);
    EXPECT_EQ(form->ProgressBar1->maximum(), 100);
    // QProgressBar ignores a value above its maximum, so 101 handed on as it stands would leave
    // the bar at its earlier value instead of full.
    EXPECT_EQ(form->ProgressBar1->value(), 100);
}

TEST_F(FormCommandsTest, LeftDragOverTheViewOrbitsTheCameraOtherButtonsDoNot) {
    // A middle drag pans: camera and target move together, the view does not turn.
    struct DragCase {
        Qt::MouseButton button;
        // With `moves` set, false here means a pan and true an orbit; with both false the button
        // must do nothing.
        bool orbits;
        bool moves;
    };
    for (const DragCase& c :
         {DragCase{Qt::RightButton, false, false}, DragCase{Qt::MiddleButton, false, true},
          DragCase{Qt::LeftButton, true, true}}) {
        SCOPED_TRACE(c.button);
        // The expected scene starts from the present camera and target, because each case goes on
        // from where the one before left them.
        Scene expected;
        expected.camera.Position = scene().camera.Position;
        expected.target.Position = scene().target.Position;
        // The drag below goes from (300, 200) to (310, 197). The arguments are start minus end,
        // the vertical part first: 200 - 197 = 3 and 300 - 310 = -10.
        if (c.orbits) OrbitCamera(expected.camera, 3.0f, -10.0f);
        const TCoordinates& e = expected.camera.Position;
        const TCoordinates& t = expected.target.Position;

        QTest::mousePress(form->GLSceneViewer1, c.button, {}, QPoint(300, 200));
        QTest::mouseMove(form->GLSceneViewer1, QPoint(310, 197));
        QTest::mouseRelease(form->GLSceneViewer1, c.button, {}, QPoint(310, 197));

        const TCoordinates& camera = scene().camera.Position;
        const TCoordinates& target = scene().target.Position;
        if (c.moves && !c.orbits) {
            // One coordinate is enough to show that the target moved; that the camera went with it
            // follows from the offsets compared below.
            EXPECT_NE(target.X, t.X);
        } else {
            EXPECT_EQ(target.X, t.X);
            EXPECT_EQ(target.Y, t.Y);
            EXPECT_EQ(target.Z, t.Z);
        }
        // The offset from target to camera serves all three cases: it is the old one for the right
        // button and for a pan, and the turned one for an orbit. The tolerance allows for float
        // rounding.
        EXPECT_NEAR(camera.X - target.X, e.X - t.X, 1e-3);
        EXPECT_NEAR(camera.Y - target.Y, e.Y - t.Y, 1e-3);
        EXPECT_NEAR(camera.Z - target.Z, e.Z - t.Z, 1e-3);
        // Equal offsets would also hold if both points had moved together, so the button that does
        // nothing is checked for the exact camera position too.
        if (!c.moves) {
            EXPECT_EQ(camera.X, e.X);
            EXPECT_EQ(camera.Y, e.Y);
            EXPECT_EQ(camera.Z, e.Z);
        }
    }
}

// A turn of the wheel as the window system delivers it (handed to notify(),
// since sendEvent() would mark it as sent by the program).
std::unique_ptr<QWheelEvent> MakeWheel(QPointF at, QPointF global, int delta) {
    // The turn goes into the angle delta, counted in eighths of a degree, where 120 is one notch
    // of a common wheel. The pixel delta stays empty.
    auto wheel = std::make_unique<QWheelEvent>(at, global, QPoint(), QPoint(0, delta), Qt::NoButton,
                                               Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(wheel.get());
    return wheel;
}

TEST_F(FormCommandsTest, WheelOverTheLogZoomsAndStillScrollsTheLog) {
    // Sixty lines make the log taller than its widget, so that it has somewhere to scroll. It
    // starts at the top because a delta of -120 scrolls down.
    for (int i = 0; i < 60; ++i) form->Memo1->appendPlainText(QString("line %1").arg(i));
    QScrollBar* bar = form->Memo1->verticalScrollBar();
    bar->setValue(0);
    const float distance = CameraDistance(scene());

    QWidget* viewport = form->Memo1->viewport();
    const QPointF at(20, 20);
    auto wheel = MakeWheel(at, viewport->mapToGlobal(at), -120);
    qApp->notify(viewport, wheel.get());

    // One notch of -120 divides the distance by 1.1, so the starting 1000 becomes about 909.1.
    EXPECT_NEAR(CameraDistance(scene()), distance / 1.1f, 1e-3);
    EXPECT_GT(bar->value(), 0);
}

TEST_F(FormCommandsTest, WheelPassedOnToParentsZoomsOnce) {
    // A button takes no wheel: the event goes up through the client area to
    // the window, and the zoom must still count once.
    Scene expected;
    expected.camera.Position = scene().camera.Position;
    MoveCameraDistance(expected.camera, WheelRatio(120));

    const QPointF at(10, 10);
    auto wheel = MakeWheel(at, form->Button1->mapToGlobal(at), 120);
    qApp->notify(form->Button1, wheel.get());

    EXPECT_EQ(scene().camera.Position.Z, expected.camera.Position.Z);
    // One notch of 120 takes 1000 to 1100. Had the event been counted again on its way up through
    // the parents, the distance would be 1210 or more.
    EXPECT_NEAR(CameraDistance(scene()), 1100.0f, 1e-2);
}

// View > Reverse Wheel: a notch away zooms in, and the choice is kept.
TEST_F(FormCommandsTest, ReverseWheelZoomsInOnANotchAwayAndIsKept) {
    const float before = CameraDistance(scene());
    form->viewMenu().ReverseWheel1->trigger();
    EXPECT_TRUE(form->session().ReverseWheel());
    // Read through a QSettings object of its own, so this checks the stored choice and not only
    // the session's.
    EXPECT_TRUE(QSettings().value("view/reverseWheel").toBool());
    const QPointF at(10, 10);
    auto wheel = MakeWheel(at, form->Button1->mapToGlobal(at), 120);
    qApp->notify(form->Button1, wheel.get());
    // The same delta of 120 gave 1100 in the test above; reversed, it has to bring 1000 down to
    // about 909.1.
    EXPECT_NEAR(CameraDistance(scene()), before / 1.1f, 1e-2);
    form->viewMenu().ReverseWheel1->trigger();
    EXPECT_FALSE(QSettings().value("view/reverseWheel").toBool());
}

// View > Whole Track After Open: off at first in the window, and the choice
// is kept.
TEST_F(FormCommandsTest, WholeTrackAfterOpenIsOffAtFirstAndIsKept) {
    // This relies on the fixture clearing the stored settings before each test.
    EXPECT_FALSE(form->session().WholeTrackAfterOpen());
    form->viewMenu().WholeTrackAfterOpen1->trigger();
    EXPECT_TRUE(form->session().WholeTrackAfterOpen());
    EXPECT_TRUE(QSettings().value("view/wholeTrackAfterOpen").toBool());
    form->viewMenu().WholeTrackAfterOpen1->trigger();
    EXPECT_FALSE(form->session().WholeTrackAfterOpen());
    EXPECT_FALSE(QSettings().value("view/wholeTrackAfterOpen").toBool());
}

// View > Zoom to Cursor: over the view the point under the pointer stays
// under it; over the log, the wheel zooms about the target as always.
TEST_F(FormCommandsTest, WithZoomToCursorTheWheelZoomsAboutThePointUnderThePointer) {
    QAction* zoomToCursor = form->viewMenu().ZoomToCursor1;
    EXPECT_FALSE(zoomToCursor->isChecked());
    // The camera ends up 200, -400 and 300 away from the target, a slanted view in which a zoom
    // about the pointer has to shift the target's X.
    scene().target.MoveTo(40, -20, 5);
    scene().camera.MoveTo(240, -420, 305);
    const TCoordinates target = scene().target.Position;
    QWidget* view = form->GLSceneViewer1;
    // The point must lie off the centre of the view, where a zoom about the pointer and one about
    // the target would come to the same.
    const QPointF at(600, 150);

    auto wheel = MakeWheel(at, view->mapToGlobal(at), -120);
    qApp->notify(view, wheel.get());
    EXPECT_EQ(scene().target.Position.X, target.X);  // off: about the target

    zoomToCursor->trigger();
    ASSERT_TRUE(ViewOf(form->session()).ZoomToCursor());
    const Camera& camera = scene().camera;
    // The basis is a copy from before the zoom and is used again after it, which holds because a
    // zoom does not turn the view. `camera` is a reference and does follow the zoom. Reading the
    // optional unchecked needs a camera apart from its target.
    const ViewBasis basis = *LookAtBasis(camera);
    const ViewportSize size{view->width(), view->height()};
    const TCoordinates& e = camera.Position;
    const TCoordinates& t = scene().target.Position;
    // The scene point under the pointer, as far from the camera as the target is. It is fixed
    // before the wheel turns, and projecting it afterwards must give the pixel (600, 150) again.
    const Vec3 under = ViewProjector(camera, basis, size)
                           .PointAt({at.x(), at.y()}, std::hypot(e.X - t.X, e.Y - t.Y, e.Z - t.Z));
    wheel = MakeWheel(at, view->mapToGlobal(at), -120);
    qApp->notify(view, wheel.get());
    EXPECT_NE(scene().target.Position.X, target.X);
    const auto seen = ViewProjector(camera, basis, size).Pixel(under.X, under.Y, under.Z);
    ASSERT_TRUE(seen.has_value());
    EXPECT_NEAR(seen->x, at.x(), 0.05);
    EXPECT_NEAR(seen->y, at.y(), 0.05);

    const TCoordinates before = scene().target.Position;
    // Zoom to Cursor is still on here, so an unmoved target shows that the pointer's place counts
    // only over the view.
    QWidget* log = form->Memo1->viewport();
    wheel = MakeWheel(QPointF(20, 20), log->mapToGlobal(QPointF(20, 20)), -120);
    qApp->notify(log, wheel.get());
    EXPECT_EQ(scene().target.Position.X, before.X);
    EXPECT_EQ(scene().target.Position.Y, before.Y);
}

TEST_F(FormCommandsTest, WheelOverAnotherWindowLeavesTheCamera) {
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QPointF at(5, 5);
    auto wheel = MakeWheel(at, other.mapToGlobal(at), 120);
    qApp->notify(&other, wheel.get());
    // An exact comparison, since an untouched camera keeps its starting distance of 1000.
    EXPECT_EQ(CameraDistance(scene()), 1000.0f);
}

TEST_F(FormCommandsTest, FollowRunsTheTimerUntilClickedAgain) {
    dialogs->choices.push_back(WriteTrack());
    form->Open1->trigger();
    int frames = 0;
    QObject::connect(form->GLSceneViewer1, &QOpenGLWidget::frameSwapped, [&] { ++frames; });
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_TRUE(state().followClock.Enabled);
    EXPECT_TRUE(form->followTimer().Running());

    // The ticks go on, each with its frame.
    for (int i = 0; i < 400 && (state().FollowIndex < 5 || frames < 5); ++i) QTest::qWait(10);
    // The wait gives up after 400 pauses of 10 ms, about four seconds, so a timer that does not
    // tick fails here instead of hanging the test.
    EXPECT_GE(state().FollowIndex, 5);
    EXPECT_GE(frames, 5);

    // The ride is stopped before the camera is compared, since another tick could move FollowIndex
    // between two reads.
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_FALSE(state().followClock.Enabled);
    EXPECT_FALSE(form->followTimer().Running());
    // The camera looks down on the current point.
    const TLinePoint& here =
        state().Points.CenterPoints()[static_cast<size_t>(state().FollowIndex)];
    EXPECT_EQ(scene().target.Position.Z, here.Z);
    EXPECT_EQ(scene().camera.Position.Z, here.Z + 1000.0f);
}

TEST_F(FormCommandsTest, FollowRidesTheChosenLine) {
    dialogs->choices.push_back(WriteTrack());
    form->Open1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    form->RadioGroup1Items->button(5)->click();  // "MaxRace": lap line 4

    QTest::mouseClick(form->Button3, Qt::LeftButton);
    for (int i = 0; i < 400 && state().FollowIndex < 3; ++i) QTest::qWait(10);
    // Stopped first for the same reason: the point looked up below must be the one the camera was
    // last set to.
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    ASSERT_GE(state().FollowIndex, 3);

    const TLinePoint& p = state().Points.LapPoints(4)[static_cast<size_t>(state().FollowIndex)];
    // Height alone might not tell one line from another. The laps written by WriteTrackIn() all
    // have a sideways offset, so X and Y show which line was ridden.
    EXPECT_EQ(scene().target.Position.X, p.X);
    EXPECT_EQ(scene().target.Position.Y, p.Y);
    EXPECT_EQ(scene().target.Position.Z, p.Z);
    EXPECT_EQ(scene().camera.Position.Z, p.Z + 1000.0f);
}

}  // namespace
}  // namespace virelap::testing
