// Profiles and Track Check are docks beside the view: they first float within
// the screen where they hide least of the view, stay within it when moved,
// dock at the bottom or the right with the controls kept in place, and are
// found where the user left them at the next start.
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <optional>

#include "app/dock_placement.h"
#include "app/lap_line_check_view.h"
#include "app/profiles_window.h"
#include "app/start_up.h"
#include "tests/app/form_fixture.h"

// The rectangles in gtest's messages.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace virelap::testing {
namespace {

TEST(DockPlacementTest, BesideTheWindowWhereThereIsRoomElseWhereItHidesLeastOfTheView) {
    const QRect screen(0, 0, 1920, 1080);
    const QRect window(190, 112, 1024, 768);
    const QRect view(195, 135, 790, 600);
    const QRect log(195, 740, 1001, 81);
    const QRect profiles(1214, 0, 706, 560);
    const QRect check(1214, 560, 706, 300);
    struct Case {
        const char* name;
        QRect screen;
        QSize wanted;
        std::vector<QRect> clear;
        QRect expected;
    };
    const Case cases[] = {
        // 706 pixels free on the right: at its top, beside the window.
        {"right, as wanted", screen, {700, 300}, {}, {1214, 0, 700, 300}},
        {"right, narrower than wanted", screen, {1000, 560}, {log}, profiles},
        // Below the one already there, then below the window.
        {"right, below another", screen, {740, 300}, {log, profiles}, check},
        {"right, below both", screen, {720, 260}, {log, profiles, check}, {1214, 860, 706, 220}},
        {"below the window",
         screen,
         {740, 300},
         {log, profiles, check, {1214, 860, 706, 220}},
         {0, 880, 740, 200}},
        {"right, as much as is left",
         screen,
         {1000, 560},
         {{1214, 400, 706, 300}},
         {1214, 0, 706, 400}},
        // Only 200 free below, 190 on the left: too little; then the corner
        // that hides least of the view.
        {"no room", {0, 0, 1280, 1024}, {720, 300}, {}, {0, 724, 720, 300}},
        {"no room, the log kept clear", {0, 0, 1280, 1024}, {720, 300}, {log}, {560, 0, 720, 300}},
        // Nowhere as large as wanted without covering the log or another:
        // as small as it works at.
        {"no room, smaller",
         {0, 0, 1280, 1024},
         {720, 600},
         {log, {560, 0, 720, 300}},
         {0, 824, 420, 200}},
        {"larger than the screen", {0, 0, 800, 600}, {1000, 800}, {}, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place = FloatingPlace(c.screen, window, view, c.wanted, {420, 200}, c.clear);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.screen.contains(place));
        for (const QRect& r : c.clear) EXPECT_FALSE(place.intersects(r));
    }
    EXPECT_EQ(WithinScreen({1200, 900, 300, 200}, {0, 0, 1280, 1024}), QRect(980, 824, 300, 200));
    EXPECT_EQ(WithinScreen({-50, -10, 300, 200}, {0, 0, 1280, 1024}), QRect(0, 0, 300, 200));
}

class DocksTest : public FormFixture {
  protected:
    QRect Available() const { return form->screen()->availableGeometry(); }
    std::vector<SideDock*> Docks() const {
        return {form->profilesDock(), form->trackCheck().Dock(), form->changes().Dock(),
                form->lapLineCheck().Dock()};
    }
    void ExpectControlsInPlace() {
        EXPECT_EQ(form->GLSceneViewer1->geometry(), QRect(-16, 0, 800, 600));
        EXPECT_EQ(form->Memo1->geometry(), QRect(0, 600, 1001, 81));
        EXPECT_EQ(form->RadioGroup1->geometry(), QRect(808, 400, 121, 177));
        EXPECT_EQ(form->Button2->geometry(), QRect(904, 32, 83, 25));
    }
};

TEST_F(DocksTest, EachOpensFloatingWithinTheScreenAndTheWindowKeepsItsLayout) {
    dialogs->choices.push_back(WriteTrack());
    form->Open1->trigger();
    form->Profiles1->trigger();
    form->trackCheck().TrackCheck1->trigger();
    form->changes().Changes1->trigger();
    form->lapLineCheck().LapLineCheck1->trigger();
    for (SideDock* dock : Docks()) {
        SCOPED_TRACE(dock->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
        EXPECT_TRUE(dock->isFloating());
        EXPECT_TRUE(Available().contains(dock->frameGeometry())) << dock->frameGeometry().x();
        EXPECT_NE(dock->Contents(), nullptr);
    }
    EXPECT_NE(form->profilesWindow(), nullptr);
    EXPECT_EQ(form->frameGeometry(), QRect(190, 112, 1024, 768));
    ExpectControlsInPlace();
    // Beside one another, the log in sight; none covers the whole view, as
    // the old profiles window did.
    const QRect log(form->Memo1->mapToGlobal(QPoint(0, 0)), form->Memo1->size());
    const QRect view(form->GLSceneViewer1->mapToGlobal(QPoint(16, 0)), QSize(784, 600));
    const std::vector<SideDock*> docks = Docks();
    for (size_t i = 0; i < docks.size(); ++i) {
        const QRect frame = docks[i]->frameGeometry();
        SCOPED_TRACE(docks[i]->objectName().toStdString());
        EXPECT_FALSE(frame.intersects(log)) << ::testing::PrintToString(frame);
        EXPECT_LT(frame.intersected(view).height(), view.height());
        for (size_t j = i + 1; j < docks.size(); ++j) {
            EXPECT_FALSE(frame.intersects(docks[j]->frameGeometry()))
                << ::testing::PrintToString(frame) << " and "
                << ::testing::PrintToString(docks[j]->frameGeometry()) << " of "
                << docks[j]->objectName().toStdString();
        }
    }
    // With room beside the window, as at 1920 x 1080, none covers it.
    if (Available().width() >= 1920) {
        for (SideDock* dock : docks) {
            EXPECT_FALSE(dock->frameGeometry().intersects(form->frameGeometry()))
                << dock->objectName().toStdString();
        }
    }
}

TEST_F(DocksTest, AFloatingDockMovedBeyondTheScreenComesBackWithinIt) {
    form->Profiles1->trigger();
    SideDock* dock = form->profilesDock();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    const QRect available = Available();
    for (QPoint to :
         {QPoint(available.right() - 100, available.bottom() - 50), QPoint(-400, -300)}) {
        SCOPED_TRACE(to.x());
        dock->move(to);
        ASSERT_TRUE(QTest::qWaitFor([&] { return available.contains(dock->frameGeometry()); }))
            << dock->frameGeometry().x() << ", " << dock->frameGeometry().y();
    }
    dock->resize(available.size() + QSize(300, 300));
    ASSERT_TRUE(QTest::qWaitFor([&] { return available.contains(dock->frameGeometry()); }));
}

TEST_F(DocksTest, DockedAtTheBottomOrTheRightTheControlsStayInPlace) {
    form->Profiles1->trigger();
    form->trackCheck().TrackCheck1->trigger();
    SideDock* profiles = form->profilesDock();
    SideDock* check = form->trackCheck().Dock();
    profiles->setFloating(false);
    form->addDockWidget(Qt::BottomDockWidgetArea, profiles);
    check->setFloating(false);
    form->addDockWidget(Qt::RightDockWidgetArea, check);
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return profiles->isVisible() && check->isVisible(); }));
    EXPECT_EQ(form->dockWidgetArea(profiles), Qt::BottomDockWidgetArea);
    EXPECT_EQ(form->dockWidgetArea(check), Qt::RightDockWidgetArea);
    ExpectControlsInPlace();
    // The window grew to make room: the docks lie beside the client area.
    const QRect client(form->ClientArea->mapTo(form.get(), QPoint(0, 0)), form->ClientArea->size());
    EXPECT_GE(profiles->geometry().top(), client.bottom());
    EXPECT_GE(check->geometry().left(), client.right());
    EXPECT_GE(form->ClientArea->height(), 701);
    EXPECT_GE(form->ClientArea->width(), 1001);
    // On a screen of 1080 lines the window, grown by the docks at their
    // least, still fits: it moves up onto it.
    if (Available().height() >= 1080) {
        form->resizeDocks({profiles}, {1}, Qt::Vertical);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Available().contains(form->frameGeometry()); }))
            << ::testing::PrintToString(form->frameGeometry());
    }
}

TEST_F(DocksTest, TheDocksAreWhereTheUserLeftThemAtTheNextStart) {
    form->Profiles1->trigger();
    form->trackCheck().TrackCheck1->trigger();
    SideDock* profiles = form->profilesDock();
    profiles->setFloating(false);
    form->addDockWidget(Qt::BottomDockWidgetArea, profiles);
    SideDock* check = form->trackCheck().Dock();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(check));
    check->move(Available().topLeft() + QPoint(40, 30));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return check->pos() == Available().topLeft() + QPoint(40, 30); }));
    const QRect floating = check->geometry();
    form->close();
    form.reset();

    SetUpForm();
    SideDock* again = form->profilesDock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again->isVisible(); }));
    EXPECT_FALSE(again->isFloating());
    EXPECT_EQ(form->dockWidgetArea(again), Qt::BottomDockWidgetArea);
    EXPECT_NE(form->profilesWindow(), nullptr);  // its plots made as it shows
    SideDock* checkAgain = form->trackCheck().Dock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return checkAgain->isVisible(); }));
    EXPECT_TRUE(checkAgain->isFloating());
    EXPECT_EQ(checkAgain->geometry(), floating);
    ExpectControlsInPlace();

    // One never shown opens as it would have the first time: floating.
    form->changes().Changes1->trigger();
    SideDock* changes = form->changes().Dock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes->isVisible(); }));
    EXPECT_TRUE(changes->isFloating());
    ExpectControlsInPlace();
}

// A dock the settings show at the start is made once the track of the
// command line has opened: the track and its status line come first, and
// the plots are made and filled once, with the track, as View > Profiles
// after the open makes them.
TEST_F(DocksTest, ADockShownAtTheStartIsMadeAfterTheStartUpOpen) {
    form->Profiles1->trigger();
    form->close();
    form.reset();

    // As the viewer starts: the window shown, the open queued at once.
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    form = std::make_unique<TForm1>(std::move(scripted));
    form->show();
    OpenAtStartUp(*form, WriteTrack());
    std::optional<bool> madeBeforeOpened;
    QTimer::singleShot(0, form.get(), [&] {
        EXPECT_TRUE(form->StatusBar1->Text().startsWith("Opened"))
            << form->StatusBar1->Text().toStdString();
        madeBeforeOpened = form->profilesWindow() != nullptr;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->profilesWindow() != nullptr; }));
    EXPECT_EQ(madeBeforeOpened, false);
    EXPECT_TRUE(form->profilesDock()->isVisible());
    EXPECT_TRUE(form->profilesWindow()->isVisible());
    EXPECT_GT(form->profilesWindow()->table().Records(), 0);
}

}  // namespace
}  // namespace virelap::testing
