// One plot of the profiles window: a chart over the distance along the lap
// that turns the mouse into distances. The window decides what they do.
#pragma once

#include <QChartView>
#include <QPoint>

namespace virelap {

class ProfilePlot : public QChartView {
    Q_OBJECT

  public:
    explicit ProfilePlot(QChart* chart, QWidget* parent = nullptr);

    // The distance along the lap under a point of the view, metres.
    double DistanceAt(QPoint pos) const;
    // Where a value of the chart shows in the view, in its pixels.
    QPointF PixelOf(QPointF value) const;
    // The width of the plot area, pixels.
    double PlotWidth() const;

  signals:
    // A press and release without a drag.
    void Clicked(double metres);
    // A drag moved the mouse by this many pixels to the right.
    void Dragged(double pixels);
    // The wheel turned by delta (120 a notch, positive away from the user).
    void Wheeled(double anchorMetres, int delta);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QPoint pressedAt_;
    QPoint lastAt_;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace virelap
