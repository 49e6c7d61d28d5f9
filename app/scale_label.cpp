/*
 * Draws the label right-aligned, its baseline measured up from the bottom edge of the view;
 * without a label the painter is left untouched.
 */
#include "app/scale_label.h"

#include <QFontMetricsF>

namespace virelap {

void PaintScaleLabel(QPainter& painter, const QFont& font,
                     const std::optional<ScaleLabelShown>& label, ViewportSize size) {
    if (!label) return;
    // In the bar's colour alone, as the lines are drawn: no shades between.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont plain = font;
    plain.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(plain);
    painter.setPen(QColor::fromRgbF(label->Colour.R, label->Colour.G, label->Colour.B));
    const QString text = QString::fromStdString(label->Text);
    const double right = size.Width - label->RightInset;
    const double baseline = size.Height - label->BottomInset;
    // drawText starts at the left end: in a view 800 wide with inset 20, a text 40 wide starts at
    // 740.
    painter.drawText(QPointF(right - QFontMetricsF(plain).horizontalAdvance(text), baseline), text);
}

}  // namespace virelap
