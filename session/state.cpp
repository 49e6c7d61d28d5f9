#include "session/state.h"

#include "viewer/palette.h"

namespace virelap {

std::unique_ptr<State> MakeState() {
    auto state = std::make_unique<State>();
    CreateLinePools(state->scene);
    return state;
}

std::unique_ptr<State> MakeStateWithoutLines() {
    auto state = std::make_unique<State>();
    // The points take their line's colour, as with the pools.
    state->scene.LapColors = LapPalette;
    return state;
}

}  // namespace virelap
