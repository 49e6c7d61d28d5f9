// The height between two traces of a row, as a float the points store:
// where long double is binary128 in software, computed in double first (the
// same float, several times faster), as the rows' own coordinates are.
#pragma once

#include <cmath>

#include "geometry/units.h"
#include "model/line_points.h"

namespace virelap::height_detail {

// The lower trace's height plus the share of the rise to the upper one that
// DLat d lies along the pair; the pair lies at two different DLats.
inline long double Interpolate(const TLinePoint& lower, const TLinePoint& upper, double d) {
    const long double from = lower.DLat;
    const long double span = std::fabs(upper.DLat - from);
    const long double t = std::fabs(d - from) / span;
    return lower.Z + t * (static_cast<long double>(upper.Z) - lower.Z);
}

// The float of Interpolate. Each of the double's five roundings errs by at
// most 2^-53 of its result; together they lie within 2^-50 of the terms'
// sizes, and the bound allows sixteen times that.
template <bool Quick = kQuickSceneFloats>
inline float InterpolateAsFloat(const TLinePoint& lower, const TLinePoint& upper, double d) {
    if constexpr (Quick) {
        const double from = lower.DLat;
        const double t = std::fabs(d - from) / std::fabs(static_cast<double>(upper.DLat) - from);
        const double rise = t * (static_cast<double>(upper.Z) - static_cast<double>(lower.Z));
        const double z = lower.Z + rise;
        return NearestFloat(z,
                            (std::fabs(static_cast<double>(lower.Z)) + std::fabs(rise)) * 0x1p-46,
                            [&] { return static_cast<float>(Interpolate(lower, upper, d)); });
    }
    return static_cast<float>(Interpolate(lower, upper, d));
}

}  // namespace virelap::height_detail
