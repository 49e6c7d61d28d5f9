// One direction of the wheel for the view and the profiles: a notch away from
// the user (delta +120) zooms out, the camera farther and the distance axis
// wider. View > Reverse Wheel turns both the other way round.
#pragma once

#include <cstdint>

namespace virelap {

enum class WheelDirection { AwayZoomsOut, AwayZoomsIn };

// delta as the view and the profiles take it: positive zooms out.
constexpr int32_t ZoomOutDelta(int32_t delta, WheelDirection direction) {
    return direction == WheelDirection::AwayZoomsOut ? delta : -delta;
}

}  // namespace virelap
