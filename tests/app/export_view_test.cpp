// File > Export View...: the PNG as drawn, at 1x and 2x, and what happens when
// the user cancels or the file cannot be written.
#include <sys/stat.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <set>

#include "app/export_file_dialog.h"
#include "tests/app/form_fixture.h"
#include "viewer/palette.h"

namespace virelap::testing {
namespace {

using ExportViewTest = FormFixture;

const std::string kRidgeway = std::string(VIRELAP_GUI_SAMPLES_DIR) + "/ridgeway/RIDGEWAY.DAT";

std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        // The alpha byte is forced to opaque, so two pixels count as the same colour whenever
        // their red, green and blue agree, whatever the image format keeps in that byte.
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xff000000u);
    }
    return colours;
}

TEST_F(ExportViewTest, WritesThePngAsDrawnAtOnceAndTwiceTheSize) {
    dialogs->choices.push_back(kRidgeway);
    form->Open1->trigger();
    ASSERT_TRUE(dialogs->errors.empty());
    // Taken before any export, this frame is the reference for the 1x file, for the colours of the
    // 2x file and, at the end, for the view being unchanged.
    const QImage frame = Frame();
    ASSERT_EQ(frame.size(), QSize(800, 600));

    const std::string once = (dir / "once.png").string();
    const std::string twice = (dir / "twice.png").string();
    // Each trigger uses up one choice in the order queued: the first writes once.png at the view's
    // size, the second twice.png at double.
    dialogs->exports.push_back(ExportChoice{once, false});
    dialogs->exports.push_back(ExportChoice{twice, true});
    form->ExportView1->trigger();
    form->ExportView1->trigger();
    EXPECT_TRUE(dialogs->errors.empty());

    const QImage written(QString::fromStdString(once), "PNG");
    ASSERT_FALSE(written.isNull());
    // The PNG may load in another pixel format, and images of different formats can compare as
    // unequal even when they look alike, so it is converted first.
    EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == frame);

    // The same projection on four times the pixels: the same colours, and the
    // start of the centre line in the middle.
    const QImage large(QString::fromStdString(twice), "PNG");
    ASSERT_EQ(large.size(), QSize(1600, 1200));
    const std::set<QRgb> drawn = Colours(frame);
    // Scaling up the finished frame with smoothing would mix in new colours and fail here. The
    // check goes one way only: a colour of the frame need not turn up in the large image.
    for (QRgb c : Colours(large)) EXPECT_EQ(drawn.count(c), 1u) << std::hex << c;
    const QRgb centre = QColor::fromRgbF(CenterColor.R, CenterColor.G, CenterColor.B).rgb();
    bool centreSeen = false;
    // The middle of 1600 x 1200 lies on the corner between pixels 799 and 800 across and 599 and
    // 600 down. A block of 4 x 4 pixels around it allows for rounding, and one hit is enough.
    for (int y = 598; y <= 601; ++y) {
        for (int x = 798; x <= 801; ++x) centreSeen |= (large.pixel(x, y) | 0xff000000u) == centre;
    }
    EXPECT_TRUE(centreSeen);
    // The view itself is left as it was.
    EXPECT_TRUE(Frame() == frame);
}

TEST_F(ExportViewTest, CancelWritesNothingAndAFailedWriteSaysSo) {
    form->ExportView1->trigger();  // no choice: cancelled
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    // The folder "missing" does not exist, so the file cannot be created. The folder must still be
    // empty afterwards, which shows that the export did not create "missing" on its own.
    const std::string nowhere = (dir / "missing" / "view.png").string();
    dialogs->exports.push_back(ExportChoice{nowhere, false});
    form->ExportView1->trigger();
    ASSERT_EQ(dialogs->errors.size(), 1u);
    // The message has to contain the full path, but its wording is left open.
    EXPECT_NE(dialogs->errors[0].find(nowhere), std::string::npos) << dialogs->errors[0];
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(ExportViewTest, TheDialogSavesPngAndOffersTwiceTheSize) {
    auto dialog = MakeExportDialog(form.get());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), "png");
    EXPECT_EQ(dialog->nameFilters(), QStringList{"PNG Images (*.png)"});
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* twice = dialog->findChild<QCheckBox*>("TwiceTheSize");
    ASSERT_NE(twice, nullptr);
    EXPECT_TRUE(twice->isVisible());
    EXPECT_FALSE(twice->isChecked());
}

// A name typed without a suffix gets the dialog's, unless it names a device,
// a pipe or a descriptor, which is written into under its own name.
TEST_F(ExportViewTest, TheSuffixIsNeverAddedToADeviceOrAPipe) {
    // A real pipe is needed, since nothing in the name "pipe" tells it from a plain file such as
    // "view". Only the dialog's choice is tested, so no one opens it for writing, which would wait
    // for a reader.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case {
        std::string typed;
        // The ending .EXT stands for the suffix of whichever dialog is under test and is replaced
        // before the comparison.
        std::string chosen;
    };
    const std::string folder = dir.path().string();
    const Case cases[] = {
        {"/dev/full", "/dev/full"},
        {"/dev/stdout", "/dev/stdout"},
        {"pipe", folder + "/pipe"},
        {"view", folder + "/view.EXT"},
        {folder + "/sub.folder/view", folder + "/sub.folder/view.EXT"},
    };
    // The dot in the folder's name must not be taken for a suffix of the file "view" inside it.
    std::filesystem::create_directory(dir / "sub.folder");
    const auto exportView = [&] { return MakeExportDialog(form.get()); };
    const auto exportCsv = [&]() -> std::unique_ptr<QFileDialog> {
        return MakeExportFileDialog(form.get(), "Export CSV", "CSV Files (*.csv)", "csv");
    };
    for (const auto& make : {std::function<std::unique_ptr<QFileDialog>()>(exportView),
                             std::function<std::unique_ptr<QFileDialog>()>(exportCsv)}) {
        for (const Case& c : cases) {
            // A fresh dialog for each name keeps the selection of one case out of the next.
            const std::unique_ptr<QFileDialog> dialog = make();
            SCOPED_TRACE(dialog->windowTitle().toStdString() + ": " + c.typed);
            dialog->setDirectory(QString::fromStdString(folder));
            dialog->show();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(c.typed));
            static_cast<QDialog&>(*dialog).accept();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            std::string chosen = c.chosen;
            // The last three characters are swapped for the dialog's suffix: "view.EXT" becomes
            // "view.png" for the view and "view.csv" for the CSV export. Devices and the pipe lack
            // the ending and are compared as they stand.
            if (chosen.ends_with(".EXT"))
                chosen.replace(chosen.size() - 3, 3, dialog->defaultSuffix().toStdString());
            // Joining the list makes a second selected file, or none, show up as a difference in
            // the text.
            EXPECT_EQ(dialog->selectedFiles().join('|').toStdString(), chosen);
        }
    }
}

}  // namespace
}  // namespace virelap::testing
