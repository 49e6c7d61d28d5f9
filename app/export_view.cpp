#include "app/export_view.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

namespace virelap {

void ExportView(TGLSceneViewer& view, Dialogs& dialogs, QWidget* parent) {
    const std::optional<ExportChoice> choice = dialogs.ChooseExportFile(parent);
    if (!choice) return;
    const QString path = QFile::decodeName(choice->Path.c_str());
    const QImage image =
        view.DrawImage(choice->TwiceTheSize ? 2 : 1).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        dialogs.ShowError(parent, "The view cannot be drawn, so it was not exported.", {});
        return;
    }
    // Written beside the target and renamed over it: a failed write leaves
    // any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        dialogs.ShowError(parent, "Could not write " + path + ": " + file.errorString(), {});
    }
}

}  // namespace virelap
