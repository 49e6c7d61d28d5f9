// Mouse navigation of the view: a left-button drag orbits the camera about its
// target, the wheel moves it toward or away from the target.
#pragma once

#include <cstdint>

#include "viewer/scene.h"

namespace virelap {

// The camera's orbit about its target by a change of pitch and of turn, in
// degrees. Never leaves the camera at a position that is not finite.
void OrbitCamera(Camera& camera, float pitch, float turn);
// E := T + ratio * (E - T).
void MoveCameraDistance(Camera& camera, float ratio);
// 1.1 to the power WheelDelta / 120, in single precision.
float WheelRatio(int32_t WheelDelta);

}  // namespace virelap
