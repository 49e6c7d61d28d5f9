/*
 * Turns mouse events over a chart into session calls and signals. A press, its moves and its
 * release go to the session, whose answers decide whether RangeChanged or Clicked is emitted; a
 * wheel turn goes out directly as a signal with the distance under the pointer.
 */
#include "app/profile_plot.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace virelap {

ProfilePlot::ProfilePlot(QChart* chart, Session& session, QWidget* parent)
    : QChartView(chart, parent), session_(session) {
    setRubberBand(QChartView::NoRubberBand);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(false);
}

double ProfilePlot::DistanceAt(QPoint pos) const {
    // From view to scene to chart to value, since mapToValue expects the chart's own coordinates;
    // PixelOf takes the same steps backwards.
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
    const QPoint at = event->position().toPoint();
    session_.ProfilePress(at.x(), at.y());
    event->accept();
}

void ProfilePlot::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (session_.ProfileMove(at.x(), at.y(), PlotWidth()).ProfileRangeMoved) emit RangeChanged();
    event->accept();
}

void ProfilePlot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (session_.ProfileRelease().ProfileClicked)
        emit Clicked(DistanceAt(event->position().toPoint()));
    event->accept();
}

void ProfilePlot::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // A purely horizontal turn has no vertical delta, so it emits nothing.
    if (delta != 0) emit Wheeled(DistanceAt(event->position().toPoint()), delta);
    event->accept();
}

}  // namespace virelap
