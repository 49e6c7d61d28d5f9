#include "app/export_file_dialog.h"

#include <QFile>

#include "session/file_names.h"

namespace virelap {

ExportFileDialog::ExportFileDialog(QWidget* parent, const QString& caption, const QString& filter,
                                   const QString& suffix)
    : QFileDialog(parent, caption) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, the same as File > Open's whatever the desktop offers,
    // which can take more controls below its file list.
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilter(filter);
    setDefaultSuffix(suffix);
}

void ExportFileDialog::accept() {
    const QString suffix = defaultSuffix();
    // The chosen name as typed: without the default suffix.
    setDefaultSuffix({});
    const QStringList typed = selectedFiles();
    const bool stream =
        typed.size() == 1 && WrittenAsStream(QFile::encodeName(typed.first()).toStdString());
    if (!stream) {
        setDefaultSuffix(suffix);
        QFileDialog::accept();
        return;
    }
    const bool confirms = !testOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::DontConfirmOverwrite);
    QFileDialog::accept();
    setOption(QFileDialog::DontConfirmOverwrite, !confirms);
    // Still open (the name was a folder, say): the next name gets the suffix.
    if (result() != QDialog::Accepted) setDefaultSuffix(suffix);
}

std::unique_ptr<ExportFileDialog> MakeExportFileDialog(QWidget* parent, const QString& caption,
                                                       const QString& filter,
                                                       const QString& suffix) {
    return std::make_unique<ExportFileDialog>(parent, caption, filter, suffix);
}

}  // namespace virelap
