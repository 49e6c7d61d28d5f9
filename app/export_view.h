// File > Export View...: the 3D view as drawn, written as a PNG.
#pragma once

#include <QWidget>

#include "app/dialogs.h"
#include "app/glscene_viewer.h"

namespace virelap {

// Asks where to write; a failure to draw or to write, or a target that is a
// track file or one of the files of the track on screen, is reported in an
// error box and leaves the target as it was.
void ExportView(TGLSceneViewer& view, Dialogs& dialogs, QWidget* parent, Session& session);

}  // namespace virelap
