/*
 * Decides which track lines are on screen by combining a line's own state with the Show choice of
 * its group. DrawnTrackLines applies both tests to the current lines.
 */
#include "viewer/drawn_lines.h"

namespace virelap {

bool IsDrawn(const Line& line) {
    return line.Visible && line.Nodes().size() >= 2;
}

bool IsShown(const Scene& scene, TrackLineId line) {
    return scene.Shown.Shows(GroupOf(line, scene.BoundaryTraceLines));
}

// Visible and the node count are not tested here; LineBuffers::Draw skips such lines itself.
bool IsPreviousShown(const Scene& scene, TrackLineId line) {
    return scene.Shown.Shows(ShowGroup::PreviousVersion) &&
           !scene.previous.Covered.test(SlotOf(line)) &&
           scene.Shown.Shows(GroupOf(line, scene.previous.BoundaryTraceLines));
}

std::vector<DrawnLine> DrawnTrackLines(const Scene& scene) {
    std::vector<DrawnLine> lines;
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        const TrackLineId id = LineAtSlot(slot);
        const Line* line = scene.TrackLine(id);
        if (line != nullptr && IsDrawn(*line) && IsShown(scene, id)) lines.push_back({id, line});
    }
    return lines;
}

}  // namespace virelap
