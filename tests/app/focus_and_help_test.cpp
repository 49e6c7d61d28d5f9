// The keys reach the view after every completed open, so that Home, the
// first key the README teaches, works right after `virelap PATH`; Help >
// Mouse and Keys lists the mouse and the keys; About still only beeps.
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTest>

#include "app/mouse_and_keys_window.h"
#include "app/start_up.h"
#include "session/mouse_and_keys.h"
#include "tests/app/track_opener_fixture.h"
#include "viewer/view_fit.h"

namespace virelap::testing {
namespace {

using FocusAndHelpTest = TrackOpenerTest;

TEST_F(FocusAndHelpTest, HomeRightAfterAStartUpOpenShowsTheWholeTrack) {
    form->activateWindow();
    // focusWidget() gives null while no window of the program is active, so the focus checks below
    // need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    OpenAtStartUp(*form, WriteTrack());
    ASSERT_TRUE(WaitForStatus("Opened TRACK.TRK")) << Status();
    EXPECT_EQ(QApplication::focusWidget(), form->GLSceneViewer1);
    const TCoordinates opened = scene().camera.Position;

    // The key goes to whichever widget has the focus, not straight to the view, so the test takes
    // the same path as a user's key press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    const TCoordinates camera = scene().camera.Position;
    const TCoordinates target = scene().target.Position;
    // Without this check, a Home key that did nothing would pass whenever the open had already
    // placed the camera for the whole track.
    EXPECT_FALSE(Same(camera, opened));
    // What View > Top gives: doing it again changes nothing.
    WholeTrack(scene(), {form->GLSceneViewer1->width(), form->GLSceneViewer1->height()});
    EXPECT_TRUE(Same(scene().camera.Position, camera));
    EXPECT_TRUE(Same(scene().target.Position, target));
}

TEST_F(FocusAndHelpTest, EveryCompletedOpenGivesTheViewTheKeys) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const std::string track = WriteTrack();
    struct Way {
        const char* name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"File > Open", [&] { OpenWithDialog(track); }},
        {"File > Reload", [&] { form->Reload1->trigger(); }},
        {"a reload after a change",
         [&] {
             Replace(dir / "Race.LP", writer::Serialize(writer::UniformLap(100, 8.0f)));
             // A failed ASSERT leaves only this lambda, not the test; the loop then still makes
             // its own checks for this way.
             ASSERT_TRUE(WaitForStatus("Reloaded TRACK.TRK")) << Status();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way starts with the keys in the log. Otherwise the second and third would pass on
        // the focus that the first had given to the view.
        form->Memo1->setFocus();
        // The status is emptied so that the wait below can't be met by the message of the open
        // before.
        form->Show(form->session().Post(""));
        way.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Status().empty(); }));
        EXPECT_EQ(QApplication::focusWidget(), form->GLSceneViewer1);
    }
    // An open that ends early leaves the keys where they were.
    form->Memo1->setFocus();
    // The path names no file, so this open can't complete, and the focus set on the log just above
    // must stay there.
    OpenWithDialog((dir / "MISSING.TRK").string());
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
}

TEST_F(FocusAndHelpTest, MouseAndKeysListsTheTableAndAboutStillOnlyBeeps) {
    form->MouseAndKeys1->trigger();
    MouseAndKeysWindow* window = form->mouseAndKeysWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Mouse and Keys");
    QTableWidget* table = window->Table();
    // The sizes are asserted before any cell is read, because item() gives null for a cell that
    // was never filled and the loops use it unchecked.
    ASSERT_EQ(table->rowCount(), static_cast<int>(kMouseAndKeys.size()));
    ASSERT_EQ(table->columnCount(), 3);
    for (int row = 0; row < table->rowCount(); ++row) {
        const MouseOrKey& entry = kMouseAndKeys[static_cast<size_t>(row)];
        EXPECT_EQ(table->item(row, 0)->text().toStdString(), entry.Input);
        EXPECT_EQ(table->item(row, 1)->text().toStdString(), entry.Where);
        EXPECT_EQ(table->item(row, 2)->text().toStdString(), entry.Does);
    }
    // A row a line, every text whole, within the screen.
    const QRect available = window->screen()->availableGeometry();
    EXPECT_LE(window->width(), available.width());
    EXPECT_LE(window->height(), available.height());
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row) {
        // A text wrapped onto a second line would need at least two line spacings, so a height
        // below that means one line.
        EXPECT_LT(table->rowHeight(row), 2 * metrics.lineSpacing()) << row;
        for (int column = 0; column < 3; ++column) {
            // A text wider than its column would be cut short on the screen, so its drawn width is
            // measured in the table's own font.
            EXPECT_LE(metrics.horizontalAdvance(table->item(row, column)->text()),
                      table->columnWidth(column))
                << row << ", " << column;
        }
    }
    // A header's length is the sum of all its sections. With both lengths inside the viewport,
    // every row and column is seen without scrolling.
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    EXPECT_LE(table->verticalHeader()->length(), table->viewport()->height());
    // Escape closes it.
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    // Other top-level widgets may exist, hidden ones among them, so the count is compared before
    // and after About instead of with a fixed number.
    const int windows = static_cast<int>(QApplication::topLevelWidgets().size());
    form->About1->trigger();
    // The count runs from the start of the test, so this also shows that opening and closing the
    // help window made no beep.
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windows);
}

}  // namespace
}  // namespace virelap::testing
