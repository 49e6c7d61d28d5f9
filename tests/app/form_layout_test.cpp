// Form1 right after start: its title, controls, menu and first state.
#include <QAbstractButton>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "session/command_table.h"
#include "tests/app/form_fixture.h"

namespace virelap::testing {
namespace {

using FormLayoutTest = FormFixture;

// The name is a Qt object name, looked up with findChild, so renaming a control in the form
// without changing its row here shows up as a null lookup.
struct ControlCase {
    const char* name;
    QRect geometry;  // in the client area
};

// Start places, shared by the tests for the layout, the status line and full screen. The view
// starts at x -16, so it ends at 784, 24 pixels short of the buttons at 808. Show1Panel has no row
// here; the tests that need it check it separately.
const ControlCase kControls[] = {
    {"GLSceneViewer1", {-16, 0, 800, 600}}, {"Memo1", {0, 600, 1001, 81}},
    {"Label1", {0, 688, 52, 13}},           {"ProgressBar1", {56, 688, 945, 9}},
    {"Button1", {808, 32, 83, 25}},         {"Button2", {904, 32, 83, 25}},
    {"Button3", {808, 368, 121, 25}},       {"RadioGroup1", {808, 400, 121, 177}},
};

// A failed ASSERT leaves this helper alone: the remaining rows are skipped, but the calling test
// carries on. The parent is checked along with the rectangle because geometry() is relative to the
// parent, so equal numbers under another parent would mean another place.
void ExpectControlsInPlace(TForm1& form) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        auto* widget = form.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), form.ClientArea);
        EXPECT_EQ(widget->geometry(), c.geometry);
    }
}

TEST_F(FormLayoutTest, WindowHasItsTitlePlaceAndSize) {
    EXPECT_EQ(form->objectName(), "Form1");
    // The meta-object gives this name only if the class has its own Q_OBJECT; without it the base
    // class's name would come back.
    EXPECT_STREQ(form->metaObject()->className(), "virelap::TForm1");
    EXPECT_EQ(form->windowTitle(), "Virelap Version 0.06 (Minimally Functional)");
    // frameGeometry() counts the window system's frame, so 1024 x 768 is the outer size and the
    // form's own size may be smaller.
    EXPECT_EQ(form->frameGeometry(), QRect(190, 112, 1024, 768));
    EXPECT_EQ(form->font().pointSize(), 8);
    EXPECT_EQ(form->Memo1->font().pointSize(), 8);
    EXPECT_EQ(form->Button3->font().pointSize(), 8);
}

TEST_F(FormLayoutTest, ClientAreaLiesInsideAFivePixelBorderBelowTheMenu) {
    const QPoint origin = form->ClientArea->mapTo(form.get(), QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the border's 5.
    // With a menu 22 pixels high at the top, bottom() is 21 and the client area starts at 27.
    EXPECT_EQ(origin, QPoint(5, form->menuBar()->geometry().bottom() + 1 + 5));
    // Five pixels of border on the left and five on the right.
    EXPECT_EQ(form->ClientArea->width(), form->width() - 10);
    // Everything fits in the client area but the view's left 16 columns.
    EXPECT_GE(form->ClientArea->height(), 697);
    // Memo1 ends at 1001, and so does ProgressBar1 (56 + 945).
    EXPECT_GE(form->ClientArea->width(), 1001);
}

// The status line lies below the client area and takes nothing from it.
TEST_F(FormLayoutTest, StatusLineLiesBelowEveryControl) {
    // QMainWindow::statusBar() makes a new bar when none is set, so the comparison shows that
    // StatusBar1 is the one installed.
    ASSERT_EQ(form->statusBar(), form->StatusBar1);
    EXPECT_TRUE(form->StatusBar1->isVisible());
    // The client area in the window's coordinates, the same ones StatusBar1's geometry is given
    // in.
    const QRect client(form->ClientArea->mapTo(form.get(), QPoint(0, 0)), form->ClientArea->size());
    EXPECT_GE(form->StatusBar1->geometry().top(), client.bottom() + 1);
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        // The table counts from the client area's corner, so each rectangle is shifted by that
        // corner before it is compared with the status line.
        const QRect inWindow = c.geometry.translated(client.topLeft());
        EXPECT_LT(inWindow.bottom(), form->StatusBar1->geometry().top());
    }
    EXPECT_EQ(form->StatusBar1->Text(), "");
}

TEST_F(FormLayoutTest, EveryControlHasItsPlaceAtTheStartSizeAndInASmallerWindow) {
    ExpectControlsInPlace(*form);
    // Smaller than the table's extent: Memo1 at y 600 now lies outside the window. The controls
    // must keep their places rather than be squeezed or moved in.
    form->resize(700, 500);
    QApplication::processEvents();
    ExpectControlsInPlace(*form);
}

// A larger window: the view takes the room, the controls on the right keep
// their distance from the right edge, the log and the progress bar stretch
// across and keep theirs from the bottom; the frame is drawn at the view's
// new size about its middle.
TEST_F(FormLayoutTest, AnEnlargedWindowGrowsTheViewAndKeepsTheControlsAtTheirEdges) {
    const QSize start = form->ClientArea->size();
    const QSize outer = form->frameGeometry().size();
    // resize() takes the size without the frame, so the frame's share is subtracted. If the form
    // is 1024 x 740 within a frame of 1024 x 768, the request is 1270 x 972.
    form->resize(form->size() + QSize(1270, 1000) - outer);
    // The window system may apply the new size later, so the test waits for it before measuring.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry().size() == QSize(1270, 1000); }));
    QApplication::processEvents();
    const int dw = form->ClientArea->width() - start.width();
    const int dh = form->ClientArea->height() - start.height();
    // The client area must gain the whole growth, 246 by 232 pixels, since the border, menu and
    // status line keep their thickness.
    ASSERT_EQ(dw, 1270 - 1024);
    ASSERT_EQ(dh, 1000 - 768);
    // Adding dw or dh to a position pins the control to the right or bottom edge; adding it to a
    // size stretches the control. So Button1 moves from x 808 to 1054 and keeps its width, while
    // the view grows to 1046 x 832.
    const ControlCase grown[] = {
        {"GLSceneViewer1", {-16, 0, 800 + dw, 600 + dh}},
        {"Memo1", {0, 600 + dh, 1001 + dw, 81}},
        {"Label1", {0, 688 + dh, 52, 13}},
        {"ProgressBar1", {56, 688 + dh, 945 + dw, 9}},
        {"Button1", {808 + dw, 32, 83, 25}},
        {"Button2", {904 + dw, 32, 83, 25}},
        {"ShowPanel", {808 + dw, 64, 179, 296}},
        {"Button3", {808 + dw, 368, 121, 25}},
        {"RadioGroup1", {808 + dw, 400, 121, 177}},
    };
    for (const ControlCase& c : grown) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form->findChild<QWidget*>(c.name)->geometry(), c.geometry);
    }
    // The status line stretches too.
    EXPECT_EQ(form->StatusBar1->width(), form->width());
    const QImage frame = Frame();
    EXPECT_EQ(frame.size(), QSize(800 + dw, 600 + dh));
    // The starting camera shows the scene's origin in the middle of the view, here at (523, 416).
    const PixelPoint origin = Pixel(0, 0, 0);
    EXPECT_NEAR(origin.x, (800 + dw) / 2.0, 1e-6);
    EXPECT_NEAR(origin.y, (600 + dh) / 2.0, 1e-6);
    // Back to the start size: back to the start places.
    form->resize(form->size() - QSize(dw, dh));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ClientArea->size() == start; }));
    ExpectControlsInPlace(*form);
}

// F11 shows the view and the status line alone; Escape leaves it, and so does
// F11 again; back, every control is where it was.
TEST_F(FormLayoutTest, FullScreenShowsTheViewAndTheStatusLineAlone) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The view stays visible in full screen, so it can hold the focus there, and focusWidget()
    // still has a widget to take the key that leaves.
    form->GLSceneViewer1->setFocus();
    for (Qt::Key leave : {Qt::Key_Escape, Qt::Key_F11}) {
        SCOPED_TRACE(leave == Qt::Key_Escape ? "Escape" : "F11");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        ASSERT_TRUE(form->InFullScreen());
        EXPECT_TRUE(form->viewMenu().FullScreen1->isChecked());
        QApplication::processEvents();
        EXPECT_FALSE(form->menuBar()->isVisible());
        EXPECT_TRUE(form->StatusBar1->isVisible());
        for (const ControlCase& c : kControls) {
            SCOPED_TRACE(c.name);
            QWidget* widget = form->findChild<QWidget*>(c.name);
            // True is expected for the view and false for the other rows.
            EXPECT_EQ(widget->isVisible(), widget == form->GLSceneViewer1);
        }
        EXPECT_FALSE(form->Show1Panel->isVisible());
        // In full screen the view fills the client area from its corner, without the 16 columns it
        // otherwise has beyond the left edge.
        EXPECT_EQ(form->GLSceneViewer1->geometry(), form->ClientArea->rect());
        EXPECT_EQ(form->ClientArea->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
        EXPECT_EQ(Frame().size(), form->ClientArea->size());

        QTest::keyClick(QApplication::focusWidget(), leave);
        ASSERT_FALSE(form->InFullScreen());
        EXPECT_FALSE(form->viewMenu().FullScreen1->isChecked());
        // Leaving full screen may also take the window system a moment. The second pass needs the
        // start geometry back as well, since it ends with the same checks.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return form->frameGeometry() == QRect(190, 112, 1024, 768); }));
        QApplication::processEvents();
        EXPECT_TRUE(form->menuBar()->isVisible());
        ExpectControlsInPlace(*form);
        for (const ControlCase& c : kControls) {
            EXPECT_TRUE(form->findChild<QWidget*>(c.name)->isVisible()) << c.name;
        }
    }
}

TEST_F(FormLayoutTest, ControlsShowTheirCaptionsAndSettings) {
    EXPECT_EQ(form->Button1->text(), "Non-Functional");
    EXPECT_EQ(form->Button2->text(), "Non-Functional");
    EXPECT_EQ(form->Button3->text(), "Follow");
    EXPECT_EQ(form->Label1->text(), "Processing");
    EXPECT_EQ(form->RadioGroup1->title(), "Lap Lines List");

    EXPECT_EQ(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(form->Memo1->isReadOnly());
    EXPECT_EQ(form->ProgressBar1->minimum(), 0);
    EXPECT_EQ(form->ProgressBar1->maximum(), 100);
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    EXPECT_FALSE(form->ProgressBar1->isTextVisible());
}

TEST_F(FormLayoutTest, LapLinesListHoldsSevenItemsInOneColumnCenterLineChosen) {
    const char* items[] = {"CenterLine", "MinRace", "Pass1", "Race", "Pass2", "MaxRace", "Pit"};
    const auto buttons = form->RadioGroup1Items->buttons();
    ASSERT_EQ(buttons.size(), 7);
    // Below any valid position, so a first item at y 0 still counts as lower than the one before.
    int lastTop = -1;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(items[i]);
        // button(i) looks up by id, not by position, so the ids have to run from 0 to 6 in the
        // order of the captions; a gap gives null.
        QAbstractButton* item = form->RadioGroup1Items->button(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), items[i]);
        EXPECT_NE(qobject_cast<QRadioButton*>(item), nullptr);
        // One column means the same x as item 0 and, in the next check, a y that grows from item
        // to item.
        EXPECT_EQ(item->x(), form->RadioGroup1Items->button(0)->x());
        EXPECT_GT(item->y(), lastTop);
        EXPECT_LE(item->geometry().bottom(), form->RadioGroup1->height());
        lastTop = item->y();
    }
    EXPECT_EQ(form->ItemIndex(), 0);
    EXPECT_TRUE(form->RadioGroup1Items->button(0)->isChecked());
    form->RadioGroup1Items->button(5)->click();
    EXPECT_EQ(form->ItemIndex(), 5);
}

TEST_F(FormLayoutTest, StartsWithOneEmptyLogLineFollowOffAndEmptyPools) {
    EXPECT_EQ(LogLines(), std::vector<std::string>{""});
    // Follow has two switches, the clock in the session's state and the window's timer, and both
    // must be off.
    EXPECT_FALSE(state().followClock.Enabled);
    EXPECT_FALSE(form->followTimer().Running());
    for (const auto& line : scene().trackGroup.Lines) {
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->Nodes().empty());
    }
    // The inner parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(scene().LapColors[0], (Rgba{1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST_F(FormLayoutTest, MenuHoldsFileEditViewAndHelp) {
    const auto menus = form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[0]->menu(), form->F1);
    EXPECT_EQ(menus[1]->text(), "&Edit");
    EXPECT_EQ(menus[1]->menu(), form->Edit1);
    EXPECT_EQ(menus[2]->text(), "&View");
    EXPECT_EQ(menus[2]->menu(), form->viewMenu().View1);
    EXPECT_EQ(menus[3]->text(), "&Help");
    EXPECT_EQ(menus[3]->menu(), form->Help1);
    ASSERT_EQ(form->Edit1->actions().size(), 1);
    EXPECT_EQ(form->Edit1->actions()[0], form->GoTo1);
    EXPECT_EQ(form->GoTo1->text(), "&Go To...");
    EXPECT_EQ(form->GoTo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));

    // The items of the track come after Open, Export View... after Save; the
    // form's own items keep their order.
    struct Item {
        QAction* action;
        // Compared with objectName(). The empty name of Open Recent belongs to the action Qt makes
        // for a submenu.
        const char* name;
        const char* caption;
    };
    // Rows stand in menu order and are compared by index, so a new File item needs a row at its
    // own place. Names and captions do not always agree: Exit1 reads "&Save" and Exit2 "E&xit".
    const Item items[] = {
        {form->Open1, "Open1", "&Open"},
        {form->OpenRecent1->menuAction(), "", "Open &Recent"},
        {form->Reload1, "Reload1", "Re&load"},
        {form->ReloadWhenFilesChange1, "ReloadWhenFilesChange1", "Reload &When Files Change"},
        {form->changes().ForgetPreviousVersion1, "ForgetPreviousVersion1",
         "&Forget Previous Version"},
        {form->Exit1, "Exit1", "&Save"},
        {form->ExportView1, "ExportView1", "&Export View..."},
        {form->N1, "N1", ""},
        {form->Exit2, "Exit2", "E&xit"},
    };
    const auto file = form->F1->actions();
    ASSERT_EQ(file.size(), std::size(items));
    for (size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(items[i].caption);
        EXPECT_EQ(file[static_cast<qsizetype>(i)], items[i].action);
        EXPECT_EQ(file[static_cast<qsizetype>(i)]->objectName(), items[i].name);
        EXPECT_EQ(file[static_cast<qsizetype>(i)]->text(), items[i].caption);
        EXPECT_EQ(file[static_cast<qsizetype>(i)]->isSeparator(), items[i].action == form->N1);
    }
    EXPECT_EQ(form->Reload1->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(form->ReloadWhenFilesChange1->isCheckable());
    EXPECT_TRUE(form->ReloadWhenFilesChange1->isChecked());
    ASSERT_EQ(form->Help1->actions().size(), 2);
    EXPECT_EQ(form->Help1->actions()[0], form->MouseAndKeys1);
    EXPECT_EQ(form->MouseAndKeys1->text(), "&Mouse and Keys");
    EXPECT_EQ(form->Help1->actions()[1]->objectName(), "About1");
    EXPECT_EQ(form->Help1->actions()[1]->text(), "&About");
}

// Every command of the table is an item of its menu (or, without a menu, of
// the window) with the table's caption and key, and no item has a key that
// the table does not give it.
TEST_F(FormLayoutTest, TheMenusAreTheCommandTables) {
    // A string_view need not end in a null character, so its length is passed along.
    const auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    QList<QAction*> everyItem = form->actions();
    for (const CommandEntry& command : kCommands) {
        SCOPED_TRACE(command.Caption);
        // The window's own actions serve for a command without a menu. For one with a menu the
        // list is emptied first, so a menu name that matches nothing leaves it empty and the
        // lookup below fails.
        QList<QAction*> items = form->actions();
        if (!command.Menu.empty()) {
            items.clear();
            for (QAction* menu : form->menuBar()->actions()) {
                if (menu->text() == text(command.Menu)) items = menu->menu()->actions();
            }
        }
        const auto item = std::find_if(items.begin(), items.end(), [&](const QAction* action) {
            return action->text() == text(command.Caption);
        });
        ASSERT_NE(item, items.end());
        // An empty Shortcut makes an empty key sequence, which equals that of an item without a
        // key.
        EXPECT_EQ((*item)->shortcut(), QKeySequence(text(command.Shortcut)));
    }
    for (QAction* menu : form->menuBar()->actions()) everyItem += menu->menu()->actions();
    for (const QAction* action : everyItem) {
        // Items without a key need no entry here; the loop above has already compared the table's
        // own commands.
        if (action->shortcut().isEmpty()) continue;
        SCOPED_TRACE(action->text().toStdString());
        // Caption and key must match within one entry, so a key listed for another command does
        // not count.
        EXPECT_TRUE(std::any_of(kCommands.begin(), kCommands.end(), [&](const CommandEntry& c) {
            return text(c.Caption) == action->text() &&
                   QKeySequence(text(c.Shortcut)) == action->shortcut();
        }));
    }
    // The keys as the window has always had them.
    EXPECT_EQ(form->Open1->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(form->Exit2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(form->viewMenu().WholeTrack1->shortcut(), QKeySequence(Qt::Key_Home));
    EXPECT_EQ(form->viewMenu().FullScreen1->shortcut(), QKeySequence(Qt::Key_F11));
}

TEST_F(FormLayoutTest, TabVisitsLogButtonsAndList) {
    form->activateWindow();
    // Keys reach only an active window; on a busy display it takes a moment.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Memo1->setFocus();
    QApplication::processEvents();
    // The form's own order, then the added "Show" checkboxes.
    std::vector<QString> expected = {"Memo1", "Button1", "Button2", "Button3", "RadioGroup1Item0"};
    for (const char* key :
         {"traces", "boundaryTraces", "centreLine", "minRace", "pass1", "race", "pass2", "maxRace",
          "pit", "axes", "openJoins", "segmentJoins", "previousVersion", "changes"}) {
        expected.push_back(QString("Show_") + key);
    }
    // After the last checkbox Tab must wrap round to the log, which closes the circle.
    expected.push_back("Memo1");
    std::vector<QString> order;
    for (size_t i = 0; i < expected.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "after " << order.size() << " tabs";
        // The name is noted before Tab is pressed, so the list starts with Memo1 itself.
        order.push_back(focused->objectName());
        // Memo1 is editable, yet it has to pass Tab on; if it took the key as text, its name would
        // appear twice in a row.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace virelap::testing
