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
    dialog->setNameFilter("Papyrus GPL DAT & TRK Files (*.[Dd][Aa][Tt] *.[Tt][Rr][Kk])");
    return dialog;
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text,
                                          const QString& informativeText) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, "Error", text, QMessageBox::Ok,
                                             parent);
    if (!informativeText.isEmpty()) box->setInformativeText(informativeText);
    return box;
}

std::optional<std::string> DesktopDialogs::ChooseTrackFile(QWidget* parent) {
    auto dialog = MakeOpenDialog(parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // The file system's own bytes, not a re-encoding of them.
    return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}

void DesktopDialogs::ShowError(QWidget* parent, const QString& text,
                               const QString& informativeText) {
    MakeErrorBox(parent, text, informativeText)->exec();
}

void DesktopDialogs::Beep() {
    QApplication::beep();
}

}  // namespace virelap
