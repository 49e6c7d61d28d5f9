#include "session/state.h"

namespace virelap {

std::unique_ptr<State> MakeState() {
    auto state = std::make_unique<State>();
    CreateLinePools(state->scene);
    return state;
}

}  // namespace virelap
