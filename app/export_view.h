// File > Export View...: the 3D view as drawn, written as a PNG.
#pragma once

#include <QWidget>

#include "app/dialogs.h"
#include "app/glscene_viewer.h"

namespace virelap {

// Asks where to write; a failure to draw or to write is reported in an error
// box and leaves no file behind.
void ExportView(TGLSceneViewer& view, Dialogs& dialogs, QWidget* parent);

}  // namespace virelap
