// One plot of the profiles window: a chart over the distance along the lap
// that hands the mouse to the session, which keeps the axis both plots
// share, and says what it did.
#pragma once

#include <QChartView>
#include <QPoint>

#include "session/session.h"

namespace virelap {

class ProfilePlot : public QChartView {
    Q_OBJECT

  public:
    ProfilePlot(QChart* chart, Session& session, QWidget* parent = nullptr);

    // The distance along the lap under a point of the view, metres.
    double DistanceAt(QPoint pos) const;
    // Where a value of the chart shows in the view, in its pixels.
    QPointF PixelOf(QPointF value) const;
    // The width of the plot area, pixels.
    double PlotWidth() const;

  signals:
    // A press and release without a drag.
    void Clicked(double metres);
    // A drag moved the axis.
    void RangeChanged();
    // A turn of the wheel over a distance, to zoom the axis about it.
    void Wheeled(double metres, int delta);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    Session& session_;
};

}  // namespace virelap
