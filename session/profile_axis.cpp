#include "session/profile_axis.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace virelap {

namespace {

constexpr double kZoomPerNotch = 1.25;
constexpr int kNotch = 120;
// The narrowest view: a few records, never less than a millimetre.
constexpr double kNarrowestSteps = 4.0;
constexpr double kNarrowestMetres = 0.001;
// A press that moves less than this, across and down together, is still a click.
constexpr double kDragThreshold = 3.0;

// Low and high of a set of values, with a margin, and some height where all
// values are the same.
AxisBounds Padded(double low, double high) {
    if (!(low <= high)) return {};
    const double margin = std::max((high - low) * 0.05, 0.5);
    return {low - margin, high + margin};
}

void Widen(double& low, double& high, double value) {
    low = std::min(low, value);
    high = std::max(high, value);
}

template <typename Values>
void WidenAll(double& low, double& high, const Values& values) {
    for (const auto value : values) Widen(low, high, static_cast<double>(value));
}

}  // namespace

std::optional<AxisTicks> TicksOf(double low, double high) {
    const double span = high - low;
    if (!(span > 0.0) || !std::isfinite(span)) return std::nullopt;
    const double rough = span / 5.0;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double interval = decade;
    for (double step : {2.0, 5.0, 10.0}) {
        if (interval >= rough) break;
        interval = step * decade;
    }
    // As many decimals as the interval needs.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(interval) + 1e-9)));
    return AxisTicks{interval, decimals};
}

std::vector<double> TickValues(double low, double high, const AxisTicks& ticks) {
    std::vector<double> values;
    if (!(ticks.Interval > 0.0) || !(low <= high)) return values;
    // A tick a hair beyond an end, by the rounding of the division, still counts.
    const double slack = 1e-9;
    const double first = std::ceil(low / ticks.Interval - slack);
    const double last = std::floor(high / ticks.Interval + slack);
    // An interval far too fine for the axis lists nothing rather than millions.
    if (!(last - first < 1000.0)) return values;
    // Adding 0 turns a -0 (just below the first tick, rounded up) into 0.
    for (double k = first; k <= last; k += 1.0) values.push_back(k * ticks.Interval + 0.0);
    return values;
}

std::string TickLabel(double value, const AxisTicks& ticks) {
    return FixedText(value, ticks.Decimals);
}

AxisBounds LateralBounds(const ProfileTable& table, const std::optional<PreviousCurves>& previous) {
    double low = table.ExtentMin;
    double high = table.ExtentMax;
    // The centre line has no lateral curve.
    for (size_t line = 1; line < table.Lines.size(); ++line) {
        WidenAll(low, high, table.Lines[line].DLat);
    }
    if (table.Records() > 0) {
        for (const ProfileTrace& trace : table.Traces) Widen(low, high, trace.DLat);
    }
    if (previous) {
        for (size_t line = 1; line < previous->size(); ++line) {
            WidenAll(low, high, (*previous)[line].DLat);
        }
    }
    return Padded(low, high);
}

AxisBounds HeightBounds(const ProfileTable& table, const std::optional<PreviousCurves>& previous) {
    double low = INFINITY;
    double high = -INFINITY;
    for (const ProfileLine& line : table.Lines) WidenAll(low, high, line.Height);
    if (previous) {
        for (const PreviousCurve& curve : *previous) WidenAll(low, high, curve.Height);
    }
    return Padded(low, high);
}

void ProfileAxis::Fit(const ProfileTable& table) {
    const double last = table.Distance.empty() ? 0.0 : table.Distance.back();
    full_ = last > 0.0 ? last : 1.0;
    narrowest_ = std::max(kNarrowestSteps * table.StepMetres, kNarrowestMetres);
    SetRange(0.0, full_);
}

void ProfileAxis::SetRange(double from, double to) {
    double width = std::clamp(to - from, std::min(narrowest_, full_), full_);
    if (!std::isfinite(width)) width = full_;
    from_ = std::clamp(std::isfinite(from) ? from : 0.0, 0.0, full_ - width);
    to_ = from_ + width;
}

void ProfileAxis::Wheel(double anchorMetres, int delta, WheelDirection direction) {
    const double factor =
        std::pow(kZoomPerNotch, static_cast<double>(ZoomOutDelta(delta, direction)) / kNotch);
    const double anchor = std::clamp(anchorMetres, from_, to_);
    SetRange(anchor - (anchor - from_) * factor, anchor + (to_ - anchor) * factor);
}

void ProfileAxis::Press(double x, double y) {
    pressed_ = true;
    dragging_ = false;
    pressedX_ = lastX_ = x;
    pressedY_ = y;
}

bool ProfileAxis::Move(double x, double y, double plotWidth) {
    if (!pressed_) return false;
    if (!dragging_ && std::abs(x - pressedX_) + std::abs(y - pressedY_) < kDragThreshold) {
        return false;
    }
    dragging_ = true;
    const double pixels = x - lastX_;
    lastX_ = x;
    if (!(plotWidth > 0.0)) return false;
    const double shift = pixels * (to_ - from_) / plotWidth;
    const double from = from_;
    SetRange(from_ - shift, to_ - shift);
    return from_ != from;
}

bool ProfileAxis::Release() {
    const bool click = pressed_ && !dragging_;
    pressed_ = false;
    dragging_ = false;
    return click;
}

}  // namespace virelap
