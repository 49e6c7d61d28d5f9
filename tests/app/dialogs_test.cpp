// The desktop dialogs as the window builds them.
#include "app/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QTest>
#include <algorithm>
#include <set>

#include "support/temp_folder.h"
#include "support/track_writer.h"

namespace virelap {
namespace {

// The names the dialog offers in its folder, once the folder has been read.
std::set<std::string> ListedNames(QFileDialog& dialog, size_t expected) {
    // The lookup goes by the object name inside Qt's own file dialog; a native desktop dialog has
    // no such child. EXPECT_NE does not leave the function, hence the separate return of an empty
    // set below.
    auto* view = dialog.findChild<QAbstractItemView*>("listView");
    EXPECT_NE(view, nullptr);
    std::set<std::string> names;
    if (view == nullptr) return names;
    // The folder is read in the background, so the list is polled: up to 500 passes with 10 ms
    // between them, about five seconds. When time runs out, the names found so far are returned
    // and the caller's comparison shows what is absent.
    for (int attempt = 0; attempt < 500; ++attempt) {
        // Each pass starts afresh, or names listed under the previous filter would stay in the set
        // after the filter changed.
        names.clear();
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r) {
            const QModelIndex item = model->index(r, 0, root);
            // A row that is shown but disabled cannot be chosen, so it does not count as offered.
            if (model->flags(item) & Qt::ItemIsEnabled) {
                names.insert(model->data(item).toString().toStdString());
            }
        }
        if (names.size() >= expected) break;
        QTest::qWait(10);
    }
    return names;
}

TEST(DialogsTest, OpenDialogListsDatAndTrkFilesInAnyCase) {
    writer::TempFolder dir;
    // Only the names matter, so three arbitrary bytes do as content. "TRK" has no dot and
    // "f.trk.bak" ends in another suffix: neither may pass the track filter.
    for (const char* name :
         {"a.dat", "B.TRK", "c.Dat", "d.tRk", "e.txt", "f.trk.bak", "TRK", "g.zip", "H.Zip"}) {
        writer::WriteBytes(dir / name, {1, 2, 3});
    }
    auto dialog = MakeOpenDialog(nullptr);
    dialog->setDirectory(QString::fromStdString(dir.path().string()));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    auto* filter = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(filter, nullptr);
    // The order matters as well as the count, since the filters are picked by index below: 1 for
    // the zips, 2 for all files.
    ASSERT_EQ(filter->count(), 3);
    EXPECT_EQ(filter->currentText(), "Papyrus GPL DAT & TRK Files");
    EXPECT_EQ(filter->itemText(1), "Zip Archives of Tracks");
    EXPECT_EQ(filter->itemText(2), "All Files");
    const std::set<std::string> expected = {"a.dat", "B.TRK", "c.Dat", "d.tRk"};
    EXPECT_EQ(ListedNames(*dialog, expected.size()), expected);

    // The last filter lists everything.
    dialog->selectNameFilter(dialog->nameFilters()[2]);
    // The combo box shows "All Files" without its pattern, while nameFilters() keeps the full "All
    // Files (*)".
    EXPECT_EQ(dialog->nameFilters()[2], "All Files (*)");
    const std::set<std::string> all = {"a.dat",     "B.TRK", "c.Dat", "d.tRk", "e.txt",
                                       "f.trk.bak", "TRK",   "g.zip", "H.Zip"};
    EXPECT_EQ(ListedNames(*dialog, all.size()), all);

    // The zips, in any case.
    auto zipDialog = MakeOpenDialog(nullptr);
    zipDialog->setDirectory(QString::fromStdString(dir.path().string()));
    // Here the filter is chosen before the dialog is shown; above it was changed while the dialog
    // was open.
    zipDialog->selectNameFilter(zipDialog->nameFilters()[1]);
    zipDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(zipDialog.get()));
    const std::set<std::string> zips = {"g.zip", "H.Zip"};
    EXPECT_EQ(ListedNames(*zipDialog, zips.size()), zips);
}

TEST(DialogsTest, OpenDialogAcceptsTheNameOfAFileThatDoesNotExist) {
    writer::TempFolder dir;
    auto dialog = MakeOpenDialog(nullptr);
    dialog->setDirectory(QString::fromStdString(dir.path().string()));
    const QString missing = QString::fromStdString((dir / "missing.trk").string());
    dialog->show();
    dialog->selectFile(missing);
    // QFileDialog makes accept() protected, but it is public in QDialog. The call is virtual, so
    // going through the base still runs the file dialog's own version.
    static_cast<QDialog&>(*dialog).accept();
    // A QFileDialog that insists on existing files would refuse this name and stay open.
    // Acceptance leaves it to the open itself to report the missing file.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{missing});
}

TEST(DialogsTest, ErrorBoxIsTitledErrorWithOneOkButton) {
    auto box = MakeErrorBox(nullptr, "File not found");
    EXPECT_EQ(box->windowTitle(), "Error");
    EXPECT_EQ(box->text(), "File not found");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->buttons().size(), 1);
    // Without a third argument the box has no text below its message.
    EXPECT_EQ(box->informativeText(), "");

    auto named = MakeErrorBox(nullptr, "File not found", "File: Pit.LP\nFolder: /tracks");
    EXPECT_EQ(named->text(), "File not found");
    EXPECT_EQ(named->informativeText(), "File: Pit.LP\nFolder: /tracks");
}

}  // namespace
}  // namespace virelap
