/*
 * Draws one row of text built from parts and cuts it with an ellipsis where the row is too narrow.
 * SetText and SetParts both end in Changed, which refreshes the tool tip, the layout's size hints
 * and the pixels; a resize sets the tool tip again, since elision depends on the width. Measuring
 * and the tool tip use the joined text_, while painting walks parts_, so the two must be set
 * together.
 */
#include "app/status_field.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace virelap {

namespace {
const QString kSeparator = QString::fromUtf8(" \u00b7 ");
const QString kEllipsis = QString::fromUtf8("\u2026");
// Room either side of the text.
constexpr int kMargin = 2;
}  // namespace

StatusField::StatusField(QWidget* parent) : QWidget(parent) {
    // As wide as the row allows; the text decides only how much it needs.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusField::SetText(const QString& text) {
    // An empty text becomes no parts at all rather than one empty part.
    SetParts(text.isEmpty() ? std::vector<Part>{} : std::vector<Part>{{text, false}});
}

void StatusField::SetParts(std::vector<Part> parts) {
    parts_ = std::move(parts);
    text_.clear();
    for (const Part& part : parts_) text_ += (text_.isEmpty() ? "" : kSeparator) + part.text;
    Changed();
}

bool StatusField::HasWarning() const {
    return std::any_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.warning; });
}

bool StatusField::Elided() const {
    return fontMetrics().horizontalAdvance(text_) > width() - 2 * kMargin;
}

QSize StatusField::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text_) + 2 * kMargin, fontMetrics().height()};
}

QSize StatusField::minimumSizeHint() const {
    // No least width: the layout may squeeze the row below its text, which then elides.
    return {0, fontMetrics().height()};
}

void StatusField::Changed() {
    setToolTip(Elided() ? text_ : QString());
    updateGeometry();
    update();
}

void StatusField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setToolTip(Elided() ? text_ : QString());
}

namespace {
// The longest start of text no wider than room.
QString Fitting(const QFontMetrics& metrics, const QString& text, int room) {
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // Rounded up so that low moves on: with low 3 and high 4 the middle is 4, where rounding
        // down would give 3 and repeat for ever.
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= room) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return text.left(low);
}
}  // namespace

// Part after part, each in its colour, up to the row's end; what does not fit
// gives way to the ellipsis.
void StatusField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const bool elided = Elided();
    const int right = width() - kMargin;
    // An elided row keeps the ellipsis' width free: in a row 100 wide with an ellipsis of 10,
    // right is 98 and room 88.
    const int room = elided ? right - metrics.horizontalAdvance(kEllipsis) : right;
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    const QColor plain = palette().color(QPalette::WindowText);
    int x = kMargin;
    for (size_t i = 0; i < parts_.size(); ++i) {
        const QString text = (i == 0 ? QString() : kSeparator) + parts_[i].text;
        const QString shown = Fitting(metrics, text, room - x);
        painter.setPen(parts_[i].warning ? kWarningColour : plain);
        painter.drawText(x, baseline, shown);
        x += metrics.horizontalAdvance(shown);
        // A part cut short ends the row, or a shorter later part could still be drawn after the
        // cut.
        if (shown.size() < text.size()) break;
    }
    if (elided) {
        painter.setPen(plain);
        painter.drawText(x, baseline, kEllipsis);
    }
}

}  // namespace virelap
