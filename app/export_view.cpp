/*
 * Asks for the target before drawing, so cancelling costs no frame, and writes only once an image
 * exists.
 */
#include "app/export_view.h"

#include <QImage>

#include "app/window_output.h"

namespace virelap {

void ExportView(TGLSceneViewer& view, Dialogs& dialogs, QWidget* parent, Session& session) {
    const std::optional<ExportChoice> choice = dialogs.ChooseExportFile(parent);
    if (!choice) return;
    const QImage image =
        view.DrawImage(choice->TwiceTheSize ? 2 : 1).convertToFormat(QImage::Format_RGB32);
    // Converting a null image yields another null one, so this single check catches a failed draw
    // and a failed conversion.
    if (image.isNull()) {
        dialogs.ShowError(parent, "The view cannot be drawn, so it was not exported.", {});
        return;
    }
    const OutputStatus written = WritePngFile(session, choice->Path, image);
    if (!written.ok()) dialogs.ShowError(parent, CouldNotWrite(choice->Path, written), {});
}

}  // namespace virelap
