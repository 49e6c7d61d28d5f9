#include "files/rebuild.h"

#include "geometry/geometry.h"

namespace virelap {

namespace {
void ResetPooledLine(Line& line) {
    line.Visible = true;
    line.ClearNodes();
    line.VisibilityCulling = TVisibilityCulling::vcNone;
    line.NodesAspect = TLineNodesAspect::lnaInvisible;
}
}  // namespace

void RebuildScene(State& state, UserPort& port) {
    port.RepaintNow();
    // Every pooled line, also those beyond the new track's trace count.
    for (Line* line : state.scene.LapLines) ResetPooledLine(*line);
    for (Line* line : state.scene.TraceLines) ResetPooledLine(*line);
    state.scene.CenterLine->ClearNodes();
    AddBoundaryTraces(state, port);
    BuildTrackLines(state, port);
}

}  // namespace virelap
