/*
 * Builds the window's modal dialogs and runs them. The Make functions set a dialog up without
 * running it; the DesktopDialogs methods make one, block in exec until the user closes it, and
 * turn the outcome into plain values. A cancelled choice comes back as nullopt, and file paths
 * leave as the file system's bytes. ChooseExportFile finds the checkbox by the object name
 * MakeExportDialog gave it, so the two must agree.
 */
#include "app/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>

#include "app/export_file_dialog.h"
#include "session/file_names.h"

namespace virelap {

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setObjectName("OpenDialog1");
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The desktop's own dialog may match names case-sensitively; Qt's does what
    // the filter says. Track folders spell extensions either way.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Leaves the bracketed patterns out of the list of filters; they still decide which files
    // match.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters({"Papyrus GPL DAT & TRK Files (*.[Dd][Aa][Tt] *.[Tt][Rr][Kk])",
                            "Zip Archives of Tracks (*.[Zz][Ii][Pp])", "All Files (*)"});
    return dialog;
}

std::unique_ptr<QFileDialog> MakeExportDialog(QWidget* parent) {
    std::unique_ptr<QFileDialog> dialog =
        MakeExportFileDialog(parent, "Export View", "PNG Images (*.png)", "png");
    dialog->setObjectName("ExportDialog1");
    auto* twice = new QCheckBox("Twice the size", dialog.get());
    twice->setObjectName("TwiceTheSize");
    // The checkbox needs a dialog drawn by Qt, whose layout is a grid. It takes the first free
    // row, across the full width; without a grid it would belong to the dialog but have no place
    // in its layout.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
        grid->addWidget(twice, grid->rowCount(), 0, 1, grid->columnCount());
    }
    return dialog;
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text,
                                          const QString& informativeText) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, "Error", text, QMessageBox::Ok,
                                             parent);
    if (!informativeText.isEmpty()) box->setInformativeText(informativeText);
    return box;
}

std::optional<std::string> DesktopDialogs::ChooseTrackFile(QWidget* parent,
                                                           const QString& startFolder) {
    auto dialog = MakeOpenDialog(parent);
    if (!startFolder.isEmpty()) dialog->setDirectory(startFolder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // The file system's own bytes, not a re-encoding of them.
    return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}

std::unique_ptr<QInputDialog> MakeZipTrackDialog(QWidget* parent,
                                                 const std::vector<std::string>& tracks) {
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setObjectName("ZipTrackDialog");
    dialog->setWindowTitle("Open a Track of the Zip");
    // tracks must not be empty, and its entries must split into archive and member, as the results
    // are dereferenced directly. The first entry names the archive for the whole list.
    const ZipMemberPath first = *SplitZipMemberPath(tracks.front());
    dialog->setLabelText(QFile::decodeName(QByteArray::fromStdString(FileNamePart(first.Archive))) +
                         " holds " + QString::number(tracks.size()) + " tracks:");
    QStringList members;
    // Members keep the order of tracks, which lets ChooseZipTrack use a member's index for tracks.
    for (const std::string& track : tracks) {
        members << QString::fromStdString(SplitZipMemberPath(track)->Member);
    }
    dialog->setComboBoxItems(members);
    dialog->setComboBoxEditable(false);
    dialog->setOption(QInputDialog::UseListViewForComboBoxItems);
    return dialog;
}

std::optional<std::string> DesktopDialogs::ChooseZipTrack(QWidget* parent,
                                                          const std::vector<std::string>& tracks) {
    auto dialog = MakeZipTrackDialog(parent, tracks);
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    // The dialog gives back a text, not an index. Choosing the third member finds index 2 and
    // returns tracks[2], the full path; a text that is not in the list gives -1 and so nothing.
    const qsizetype chosen = dialog->comboBoxItems().indexOf(dialog->textValue());
    if (chosen < 0) return std::nullopt;
    return tracks[static_cast<size_t>(chosen)];
}

std::optional<ExportChoice> DesktopDialogs::ChooseExportFile(QWidget* parent) {
    auto dialog = MakeExportDialog(parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const auto* twice = dialog->findChild<QCheckBox*>("TwiceTheSize");
    // A dialog without the checkbox counts as the normal size.
    return ExportChoice{QFile::encodeName(dialog->selectedFiles().first()).toStdString(),
                        twice != nullptr && twice->isChecked()};
}

void DesktopDialogs::ShowError(QWidget* parent, const QString& text,
                               const QString& informativeText) {
    // The box is a temporary that lives to the end of this statement, so exec has returned before
    // it is destroyed.
    MakeErrorBox(parent, text, informativeText)->exec();
}

void DesktopDialogs::Beep() {
    QApplication::beep();
}

}  // namespace virelap
