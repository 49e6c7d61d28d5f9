// The axes of the profiles: the distance along the lap that both plots share
// (its range, the wheel's zoom, the drag's pan and the click that is no
// drag), the heights of the two plots' value axes and the ticks of any of
// them. A shell hands in the mouse in pixels and draws the axes it is given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/profile_table.h"
#include "session/wheel_direction.h"

namespace virelap {

// The low and high end of a value axis.
struct AxisBounds {
    double Low = -1.0;
    double High = 1.0;
};

// Ticks at every multiple of Interval (counted from 0), labelled with
// Decimals decimals.
struct AxisTicks {
    double Interval = 1.0;
    int Decimals = 0;
};

// Ticks at round numbers, 1, 2 or 5 times a power of ten apart, about five
// across [low, high]; none for an axis without width.
std::optional<AxisTicks> TicksOf(double low, double high);
// The ticks within [low, high], in order, and their labels.
std::vector<double> TickValues(double low, double high, const AxisTicks& ticks);
std::string TickLabel(double value, const AxisTicks& ticks);

// The lateral plot's values: the lap lines' DLats, the traces, the track's
// lateral extent and the previous version's curves of the lap lines, with a
// margin so that no curve runs along the plot's edge.
AxisBounds LateralBounds(const ProfileTable& table, const std::optional<PreviousCurves>& previous);
// The height plot's: the heights of every line, the previous version's too.
AxisBounds HeightBounds(const ProfileTable& table, const std::optional<PreviousCurves>& previous);

// The distance axis, metres. Before any table it spans 0 to 1.
class ProfileAxis {
  public:
    // A new table: the axis shows the whole lap.
    void Fit(const ProfileTable& table);

    double From() const { return from_; }
    double To() const { return to_; }
    // The end of the lap: the last record's distance, 1 without one.
    double FullTo() const { return full_; }
    // Shows [from, to] as far as it lies on the lap and is no narrower than
    // a few records: the width is kept where the lap allows, the start moved.
    void SetRange(double from, double to);

    // A turn of the wheel about a distance: 1.25 times wider per notch
    // (delta 120) away from the user, narrower toward, as the view zooms;
    // the other way round when the wheel is reversed.
    void Wheel(double anchorMetres, int delta,
               WheelDirection direction = WheelDirection::AwayZoomsOut);

    // The left button over a plot, at a pixel of it.
    void Press(double x, double y);
    // The mouse moved with the button down, over a plot plotWidth pixels
    // wide: once it has gone 3 pixels from the press it drags the axis with
    // it. Whether the range moved.
    bool Move(double x, double y, double plotWidth);
    // The button let go: whether that was a click (a press that never
    // dragged), to move the view's target to the distance there.
    bool Release();

  private:
    double full_ = 1.0;
    double narrowest_ = 0.001;
    double from_ = 0.0;
    double to_ = 1.0;
    bool pressed_ = false;
    bool dragging_ = false;
    double pressedX_ = 0.0;
    double pressedY_ = 0.0;
    double lastX_ = 0.0;
};

}  // namespace virelap
