#include "app/dialogs.h"

#include <QApplication>
#include <QFile>

namespace virelap {

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setObjectName("OpenDialog1");
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The desktop's own dialog may match names case-sensitively; Qt's does what
    // the filter says. Track folders spell extensions either way.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters(
        {"Papyrus GPL DAT & TRK Files (*.[Dd][Aa][Tt] *.[Tt][Rr][Kk])", "All Files (*)"});
    return dialog;
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text) {
    return std::make_unique<QMessageBox>(QMessageBox::Critical, "Error", text, QMessageBox::Ok,
                                         parent);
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

void DesktopDialogs::ShowError(QWidget* parent, const QString& text) {
    MakeErrorBox(parent, text)->exec();
}

void DesktopDialogs::Beep() {
    QApplication::beep();
}

}  // namespace virelap
