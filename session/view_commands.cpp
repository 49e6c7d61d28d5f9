/*
 * Places the camera for two commands: one returns to the first centre point of the last build, the
 * other hands the two ends of a join's bar to FramePoints and leaves the scene alone when there is
 * no bar.
 */
#include "session/view_commands.h"

#include <array>

#include "viewer/join_marks.h"
#include "viewer/start_view.h"
#include "viewer/view_frame.h"

namespace virelap {

void BackToStart(State& state) {
    PlaceStartView(state.scene, state.Points.CenterPoints()[0]);
}

void FrameJoin(Scene& scene, const Vec3& back, ViewportSize size, const JoinFigures& join) {
    const std::optional<JoinBar> bar = BarOf(join);
    if (!bar) return;
    const std::array<Vec3, 2> ends = {Vec3{bar->MinSide.X, bar->MinSide.Y, bar->MinSide.Z},
                                      Vec3{bar->MaxSide.X, bar->MaxSide.Y, bar->MaxSide.Z}};
    FramePoints(scene, back, size, ends, kChosenMarkSpan);
}

}  // namespace virelap
