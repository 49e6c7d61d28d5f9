#include "app/scale_label.h"

#include <QFontMetricsF>
#include <optional>

#include "viewer/palette.h"
#include "viewer/scale_bar.h"

namespace virelap {

namespace {
// Between the tops of the bar's ticks and the label's baseline.
constexpr double kLabelGap = 3.0;
}  // namespace

void PaintScaleLabel(QPainter& painter, const QFont& font, const Scene& scene,
                     ViewController& view) {
    const std::optional<ScaleBar> bar = ScaleBarOf(scene.camera, view.Basis(), view.Size());
    if (!bar) return;
    // In the bar's colour alone, as the lines are drawn: no shades between.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont plain = font;
    plain.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(plain);
    painter.setPen(QColor::fromRgbF(ScaleBarColor.R, ScaleBarColor.G, ScaleBarColor.B));
    const QString label = QString::fromStdString(bar->Label);
    const double right = view.Size().Width - kScaleBarMargin;
    const double baseline = view.Size().Height - kScaleBarMargin - kScaleBarTick - kLabelGap;
    painter.drawText(QPointF(right - QFontMetricsF(plain).horizontalAdvance(label), baseline),
                     label);
}

}  // namespace virelap
