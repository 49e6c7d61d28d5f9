#include "tools/check_circuit.h"

#include <cmath>

namespace virelap::testing {

writer::TrkFile ClosedCircuit() {
    constexpr int32_t kRadius = 50 * kOneMetre;
    // The half circle's length, rounded: its TurnAngle misses 180 degrees by
    // far less than the check's tolerance.
    const auto halfCircle = static_cast<int32_t>(std::lround(3.14159265358979323846 * kRadius));
    return writer::TrackBuilder({-30000, 0, 30000})
        .StartAt(0, 0, 0)
        .Turn(halfCircle, kRadius)
        .Straight(100 * kOneMetre)
        .Turn(halfCircle, kRadius)
        .Straight(100 * kOneMetre)
        .Build();
}

int32_t TurnAngleUnits(double degrees) {
    return static_cast<int32_t>(std::lround(degrees / 360.0 * 2147483648.0));
}

}  // namespace virelap::testing
