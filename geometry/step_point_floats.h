// The coordinates of a step's centre and lap points as the floats the points
// store: where long double is binary128 in software, computed in double first
// with a bound on the double's error (the same floats, several times faster),
// as the rows' own coordinates are. The long double sine and cosine of the
// row's heading come with their doubles, rounded once for the step's points;
// every double rounding errs by at most 2^-53 of its result, so together
// they lie within 2^-50 of the terms' sizes, and the bounds allow sixteen
// times that and more.
#pragma once

#include <cmath>
#include <cstdint>

#include "geometry/units.h"

namespace virelap::step_detail {

inline constexpr long double kScale = kTrackUnitsPerMetre<long double>;
inline constexpr double kQuickScale = kTrackUnitsPerMetre<double>;

// A turn's centre point: the arc's centre plus the radius turned, to scene units.
template <bool Quick = kQuickSceneFloats>
inline float TurnCentre(int32_t radius, long double turned, double quickTurned, int32_t centre) {
    auto exact = [&] { return static_cast<float>((radius * turned + centre) / kScale); };
    if constexpr (Quick) {
        const double product = radius * quickTurned;
        return NearestFloat(
            (product + centre) / kQuickScale,
            (std::fabs(product) + std::fabs(static_cast<double>(centre))) / kQuickScale * 0x1p-46,
            exact);
    }
    return exact();
}

// A straight's centre point: the first trace's point moved sideways by its
// DLat (track units), along the normal's component `normal`.
template <bool Quick = kQuickSceneFloats>
inline float StraightCentre(float point, int32_t dlat, long double normal, double quickNormal) {
    auto exact = [&] { return static_cast<float>(point + (dlat * normal) / kScale); };
    if constexpr (Quick) {
        const double moved = dlat * quickNormal / kQuickScale;
        return NearestFloat(point + moved,
                            (std::fabs(static_cast<double>(point)) + std::fabs(moved)) * 0x1p-46,
                            exact);
    }
    return exact();
}

// A turn's centre radius and arc centre in scene units, once for a step's
// lap points; Quick: in double too.
struct ScaledArc {
    long double Radius = 0.0L;
    long double X = 0.0L;
    long double Y = 0.0L;
    double QuickRadius = 0.0;
    double QuickX = 0.0;
    double QuickY = 0.0;
};

template <bool Quick = kQuickSceneFloats>
inline ScaledArc ScaleArc(int32_t radius, int32_t x, int32_t y) {
    ScaledArc arc{radius / kScale, x / kScale, y / kScale};
    if constexpr (Quick) {
        arc.QuickRadius = radius / kQuickScale;
        arc.QuickX = x / kQuickScale;
        arc.QuickY = y / kQuickScale;
    }
    return arc;
}

// A lap point in a turn: the centre radius less the record's DLat, turned,
// plus the arc centre's coordinate (`centre`, `quickCentre`), all in scene units.
template <bool Quick = kQuickSceneFloats>
inline float TurnLapPoint(const ScaledArc& arc, long double centre, double quickCentre, float dlat,
                          long double turned, double quickTurned) {
    auto exact = [&] {
        const long double rho = arc.Radius - dlat;
        return static_cast<float>(rho * turned + centre);
    };
    if constexpr (Quick) {
        const double sum = (arc.QuickRadius - dlat) * quickTurned + quickCentre;
        return NearestFloat(sum,
                            (std::fabs(arc.QuickRadius) + std::fabs(static_cast<double>(dlat)) +
                             std::fabs(quickCentre)) *
                                0x1p-46,
                            exact);
    }
    return exact();
}

// A lap point on a straight: the centre point moved sideways by the record's
// DLat (scene units), along the normal's component `normal`.
template <bool Quick = kQuickSceneFloats>
inline float StraightLapPoint(float centre, long double normal, double quickNormal, float dlat) {
    auto exact = [&] { return static_cast<float>(centre + normal * dlat); };
    if constexpr (Quick) {
        const double moved = quickNormal * dlat;
        return NearestFloat(centre + moved,
                            (std::fabs(static_cast<double>(centre)) + std::fabs(moved)) * 0x1p-46,
                            exact);
    }
    return exact();
}

}  // namespace virelap::step_detail
