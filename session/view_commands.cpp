#include "session/view_commands.h"

#include "session/mouse_commands.h"
#include "viewer/navigation.h"
#include "viewer/start_view.h"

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
            ZoomCamera(state, -kNotch);
            break;
        case ViewKey::ZoomOut:
            ZoomCamera(state, kNotch);
            break;
    }
}

void BackToStart(State& state) {
    PlaceStartView(state.scene, state.Points.CenterPoints()[0]);
}

}  // namespace virelap
