/*
 * Tries letter spacings from -0.05 to -0.5 pixels, step by step, and sets the first at which the
 * text fits the label's contents width.
 */
#include "app/text_fit.h"

#include <QFontMetricsF>

namespace virelap {

namespace {
constexpr double kStep = 0.05;
constexpr int kMostSteps = 10;

bool Fits(const QFont& font, const QString& text, int width) {
    const QFontMetricsF metrics(font);
    // Both widths count, since a glyph's ink can reach past its advance.
    return metrics.horizontalAdvance(text) <= width && metrics.boundingRect(text).width() <= width;
}
}  // namespace

void FitToWidth(QLabel& label) {
    const int width = label.contentsRect().width();
    QFont font = label.font();
    if (Fits(font, label.text(), width)) return;
    for (int step = 1; step <= kMostSteps; ++step) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, -kStep * step);
        if (Fits(font, label.text(), width)) {
            label.setFont(font);
            return;
        }
    }
}

}  // namespace virelap
