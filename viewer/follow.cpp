#include "viewer/follow.h"

#include "model/wrapping.h"

namespace virelap {

namespace {

// The chosen line of the "Lap Lines List": 0 the centre line, 1 to 6 the lap
// lines; any other item chooses none.
const PointLine* ChosenLine(const State& state, int32_t itemIndex) {
    if (itemIndex < 0 || itemIndex >= kFollowLineCount) return nullptr;
    return &state.Points.LinePoints[static_cast<size_t>(itemIndex)];
}

bool IsPointIndex(int32_t index) {
    return index >= 0 && index < kMaxLinePoints;
}

const TLinePoint& PointAt(const PointLine& line, int32_t index) {
    return line[static_cast<size_t>(index)];
}

}  // namespace

void GLScene1Progress(State& state, int32_t itemIndex) {
    Scene& scene = state.scene;
    // Before the first build, or after one of a single step, there is no ride:
    // target and camera stay where they are.
    if (state.FollowLast > 0) {
        const int32_t old = state.FollowIndex;
        state.FollowIndex = WrapMod(WrapAdd(old, 1), state.FollowLast);
        const PointLine* line = ChosenLine(state, itemIndex);
        // An index left from another track never reads past the point tables.
        if (line != nullptr && IsPointIndex(old) && IsPointIndex(state.FollowIndex)) {
            const TLinePoint& ahead = PointAt(*line, state.FollowIndex);
            const TLinePoint& behind = PointAt(*line, old);
            scene.GLDummyCube1.MoveTo(ahead.X, ahead.Y, ahead.Z + 1.0f);
            scene.GLCamera1.MoveTo(behind.X, behind.Y, behind.Z + 1.0f);
        }
    }
    scene.RenderNow();
}

void Button3Click(State& state, int32_t itemIndex) {
    Scene& scene = state.scene;
    state.GLCadencer1.Enabled = !state.GLCadencer1.Enabled;
    const PointLine* line = ChosenLine(state, itemIndex);
    if (!state.GLCadencer1.Enabled && line != nullptr && IsPointIndex(state.FollowIndex)) {
        // Stopped: look straight down on the current point.
        const TLinePoint& here = PointAt(*line, state.FollowIndex);
        scene.GLDummyCube1.MoveTo(here.X, here.Y, here.Z);
        scene.GLCamera1.MoveTo(here.X, here.Y, here.Z + 1000.0f);
    }
    scene.RenderNow();
    scene.RenderNow();
}

}  // namespace virelap
