/*
 * Builds the status line's sentence for a measure, with both differences taken as second node
 * minus first, so that swapping the nodes turns their signs.
 */
#include "session/measure_text.h"

#include <cmath>

#include "viewer/node_readout.h"

namespace virelap {

namespace {

const char* const kSeparator = " \u00b7 ";

// A difference with its sign: "+0.50", "-3.20", "0.00".
std::string Signed(double value) {
    const std::string text = Decimal2(value);
    // The sign follows the rounded text, so a tiny rise that reads 0.00 gets no plus.
    return text[0] == '-' || text == "0.00" ? text : "+" + text;
}

}  // namespace

std::string MeasureText(const MeasuredNode& from, const MeasuredNode& to) {
    const double apart = std::hypot(to.X - from.X, to.Y - from.Y, to.Z - from.Z);
    return "Measure: " + Decimal2(apart) + " m apart" + kSeparator + "height " +
           Signed(to.Z - from.Z) + " m" + kSeparator + "DLat " + Signed(to.DLat - from.DLat) + " m";
}

}  // namespace virelap
