// The scale bar's label ("200 m"), painted over the view above the bar that
// the renderer draws, in view pixels.
#pragma once

#include <QFont>
#include <QPainter>
#include <optional>

#include "session/session_output.h"
#include "session/view_controller.h"

namespace virelap {

void PaintScaleLabel(QPainter& painter, const QFont& font,
                     const std::optional<ScaleLabelShown>& label, ViewportSize size);

}  // namespace virelap
