#include "app/profile_plot.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace virelap {

namespace {
// A press that moves less than this is still a click.
constexpr int kDragThreshold = 3;
}  // namespace

ProfilePlot::ProfilePlot(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRubberBand(QChartView::NoRubberBand);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(false);
}

double ProfilePlot::DistanceAt(QPoint pos) const {
    return chart()->mapToValue(chart()->mapFromScene(mapToScene(pos))).x();
}

QPointF ProfilePlot::PixelOf(QPointF value) const {
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(value)));
}

double ProfilePlot::PlotWidth() const {
    return chart()->plotArea().width();
}

void ProfilePlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    dragging_ = false;
    pressedAt_ = lastAt_ = event->position().toPoint();
    event->accept();
}

void ProfilePlot::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const QPoint at = event->position().toPoint();
    if (!dragging_ && (at - pressedAt_).manhattanLength() < kDragThreshold) return;
    dragging_ = true;
    emit Dragged(at.x() - lastAt_.x());
    lastAt_ = at;
    event->accept();
}

void ProfilePlot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (!dragging_) emit Clicked(DistanceAt(event->position().toPoint()));
    dragging_ = false;
    event->accept();
}

void ProfilePlot::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0) emit Wheeled(DistanceAt(event->position().toPoint()), delta);
    event->accept();
}

}  // namespace virelap
