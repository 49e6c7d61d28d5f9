#include "viewer/view_keys.h"

#include "viewer/navigation.h"

namespace virelap {

namespace {

// One pixel of drag is one degree of orbit.
constexpr float kKeyDrag = 10.0f;
// One notch toward the user brings the camera nearer.
constexpr int32_t kNotch = 120;

}  // namespace

void PressViewKey(State& state, ViewKey key) {
    Camera& camera = state.scene.GLCamera1;
    // A drag turns by the last position minus the new one: a drag to the
    // right by -10, a drag down pitches by -10.
    switch (key) {
        case ViewKey::Left:
            OrbitCamera(camera, 0.0f, kKeyDrag);
            break;
        case ViewKey::Right:
            OrbitCamera(camera, 0.0f, -kKeyDrag);
            break;
        case ViewKey::Up:
            OrbitCamera(camera, kKeyDrag, 0.0f);
            break;
        case ViewKey::Down:
            OrbitCamera(camera, -kKeyDrag, 0.0f);
            break;
        case ViewKey::ZoomIn:
            FormMouseWheel(state, -kNotch);
            break;
        case ViewKey::ZoomOut:
            FormMouseWheel(state, kNotch);
            break;
    }
}

}  // namespace virelap
