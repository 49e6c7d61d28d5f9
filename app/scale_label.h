// The scale bar's label ("200 m"), painted over the view above the bar that
// the renderer draws, in view pixels.
#pragma once

#include <QFont>
#include <QPainter>

#include "session/view_controller.h"
#include "viewer/scene.h"

namespace virelap {

void PaintScaleLabel(QPainter& painter, const QFont& font, const Scene& scene,
                     ViewController& view);

}  // namespace virelap
