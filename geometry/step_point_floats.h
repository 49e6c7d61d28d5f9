// The coordinates of a step's centre and lap points as the floats the points
// store: where long double is binary128 in software, computed in double first
// with a bound on the double's error (the same floats, several times faster),
// as the rows' own coordinates are. The sine or cosine of the row's heading
// comes as its double, that double's error bound and a function giving the
// long double value (asked for only next to a tie); every double rounding
// errs by at most 2^-53 of its result, so together they lie within 2^-50 of
// the terms' sizes, and the bounds allow sixteen times that and more.
#pragma once

#include <cmath>
#include <cstdint>

#include "geometry/units.h"

namespace virelap::step_detail {

inline constexpr long double kScale = kTrackUnitsPerMetre<long double>;
inline constexpr double kQuickScale = kTrackUnitsPerMetre<double>;

// A turn's centre point: the arc's centre plus the radius turned, to scene units.
template <bool Quick = kQuickSceneFloats, typename Turned>
inline float TurnCentre(int32_t radius, double quickTurned, double error, const Turned& turned,
                        int32_t centre) {
    auto exact = [&] { return static_cast<float>((radius * turned() + centre) / kScale); };
    if constexpr (Quick) {
        const double product = radius * quickTurned;
        const double sizes = std::fabs(product) + std::fabs(static_cast<double>(centre));
        return NearestFloat((product + centre) / kQuickScale,
                            (sizes * 0x1p-46 + std::fabs(radius * error)) / kQuickScale, exact);
    }
    return exact();
}

// A straight's centre point: the first trace's point moved sideways by its
// DLat (track units), along the normal's component.
template <bool Quick = kQuickSceneFloats, typename Normal>
inline float StraightCentre(float point, int32_t dlat, double quickNormal, double error,
                            const Normal& normal) {
    auto exact = [&] { return static_cast<float>(point + (dlat * normal()) / kScale); };
    if constexpr (Quick) {
        const double moved = dlat * quickNormal / kQuickScale;
        return NearestFloat(point + moved,
                            (std::fabs(static_cast<double>(point)) + std::fabs(moved)) * 0x1p-46 +
                                std::fabs(dlat * error) / kQuickScale,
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
template <bool Quick = kQuickSceneFloats, typename Turned>
inline float TurnLapPoint(const ScaledArc& arc, long double centre, double quickCentre, float dlat,
                          double quickTurned, double error, const Turned& turned) {
    auto exact = [&] {
        const long double rho = arc.Radius - dlat;
        return static_cast<float>(rho * turned() + centre);
    };
    if constexpr (Quick) {
        const double rho = arc.QuickRadius - dlat;
        const double sizes = std::fabs(arc.QuickRadius) + std::fabs(static_cast<double>(dlat)) +
                             std::fabs(quickCentre);
        return NearestFloat(rho * quickTurned + quickCentre,
                            sizes * 0x1p-46 + std::fabs(rho * error) * 2, exact);
    }
    return exact();
}

// A lap point on a straight: the centre point moved sideways by the record's
// DLat (scene units), along the normal's component.
template <bool Quick = kQuickSceneFloats, typename Normal>
inline float StraightLapPoint(float centre, double quickNormal, double error, const Normal& normal,
                              float dlat) {
    auto exact = [&] { return static_cast<float>(centre + normal() * dlat); };
    if constexpr (Quick) {
        const double moved = quickNormal * dlat;
        return NearestFloat(centre + moved,
                            (std::fabs(static_cast<double>(centre)) + std::fabs(moved)) * 0x1p-46 +
                                std::fabs(dlat * error),
                            exact);
    }
    return exact();
}

}  // namespace virelap::step_detail
