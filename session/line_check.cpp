#include "session/line_check.h"

namespace virelap {

LapLineCheck CheckLinesOnScreen(const State& state, const LapLineCheckOptions& options) {
    return CheckLapLines(*state.track, state.Points, state.boundaryTraces, options);
}

}  // namespace virelap
