#include "session/view_commands.h"

#include "viewer/start_view.h"

namespace virelap {

void BackToStart(State& state) {
    PlaceStartView(state.scene, state.Points.CenterPoints()[0]);
}

}  // namespace virelap
