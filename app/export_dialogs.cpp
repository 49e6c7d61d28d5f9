/*
 * Asks where to write an export and shows its errors, using the same dialog builders as the main
 * window's dialogs; caption, filter and suffix come from the caller, so one method serves
 * different kinds of file.
 */
#include "app/export_dialogs.h"

#include <QFile>

#include "app/dialogs.h"
#include "app/export_file_dialog.h"

namespace virelap {

std::optional<std::string> DesktopExportDialogs::ChooseExportFile(QWidget* parent,
                                                                  const QString& caption,
                                                                  const QString& filter,
                                                                  const QString& suffix) {
    const auto dialog = MakeExportFileDialog(parent, caption, filter, suffix);
    // Accepting with no file selected counts as a cancel, which also keeps first() below off an
    // empty list.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}

void DesktopExportDialogs::ShowError(QWidget* parent, const QString& text) {
    MakeErrorBox(parent, text)->exec();
}

}  // namespace virelap
