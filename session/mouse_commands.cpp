/*
 * Turns mouse moves and wheel turns into camera moves, measuring each drag step from the position
 * last stored in the state.
 */
#include "session/mouse_commands.h"

#include "model/wrapping.h"
#include "viewer/navigation.h"

namespace virelap {

void StartDrag(State& state, int32_t X, int32_t Y) {
    state.LastMouseX = X;
    state.LastMouseY = Y;
}

void DragCamera(State& state, bool leftButtonHeld, int32_t X, int32_t Y) {
    if (!leftButtonHeld) return;
    // Last minus current: moving from Y 100 to 110 gives a pitch of -10.
    const float pitch = static_cast<float>(WrapSub(state.LastMouseY, Y));
    const float turn = static_cast<float>(WrapSub(state.LastMouseX, X));
    OrbitCamera(state.scene.GLCamera1, pitch, turn);
    state.LastMouseX = X;
    state.LastMouseY = Y;
}

void ZoomCamera(State& state, int32_t WheelDelta) {
    MoveCameraDistance(state.scene.GLCamera1, WheelRatio(WheelDelta));
}

}  // namespace virelap
