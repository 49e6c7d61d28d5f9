#include "app/export_dialogs.h"

#include <QFile>
#include <QFileDialog>

#include "app/dialogs.h"

namespace virelap {

std::optional<std::string> DesktopExportDialogs::ChooseExportFile(QWidget* parent,
                                                                  const QString& caption,
                                                                  const QString& filter,
                                                                  const QString& suffix) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The same dialog as File > Open, whatever the desktop offers.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

void DesktopExportDialogs::ShowError(QWidget* parent, const QString& text) {
    MakeErrorBox(parent, text)->exec();
}

}  // namespace virelap
