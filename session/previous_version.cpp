#include "session/previous_version.h"

#include <algorithm>

#include "session/change_marks.h"
#include "session/state.h"

namespace virelap {

namespace {

// Which boundary traces the build of the track on screen added: the
// min-side one is trace line 0, the max-side one the last trace.
BoundaryTraces BoundaryOnScreen(const Scene& scene, const Track& track) {
    const int32_t last = std::clamp(track.Tables.TrkHeader.TraceCount, 0, kTraceLineCount) - 1;
    return {.MaxSide = last >= 1 && scene.BoundaryTraceLines.test(static_cast<size_t>(last)),
            .MinSide = scene.BoundaryTraceLines.test(0)};
}

TrackVersion VersionOf(const Track& track, BoundaryTraces boundary,
                       const PerTrackLine<std::unique_ptr<Line>>& lines,
                       std::span<const int16_t> nodeSteps) {
    TrackVersion version{&track, boundary, {}, nodeSteps};
    for (size_t line = 0; line < kFollowLineCount; ++line) {
        // The centre line, then the lap lines: the first slots of the track group.
        if (const Line* shown = lines[line].get()) version.lines[line] = shown->Nodes();
    }
    return version;
}

bool SameNodes(const Line& a, const Line& b) {
    const std::vector<TLineNode>& nodesA = a.Nodes();
    const std::vector<TLineNode>& nodesB = b.Nodes();
    return std::equal(nodesA.begin(), nodesA.end(), nodesB.begin(), nodesB.end(),
                      [](const TLineNode& p, const TLineNode& q) {
                          return p.X == q.X && p.Y == q.Y && p.Z == q.Z;
                      });
}

}  // namespace

void KeepAsPrevious(State& state, std::unique_ptr<Track>& replaced) {
    PreviousVersion& previous = state.previous;
    Scene& scene = state.scene;
    previous.boundary = BoundaryOnScreen(scene, *replaced);
    std::swap(previous.track, replaced);
    previous.NodeSteps = state.Points.NodeSteps;
    previous.changes.reset();
    scene.previous.BoundaryTraceLines = scene.BoundaryTraceLines;
    scene.previous.Covered.reset();
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        Line* current = scene.trackGroup.Lines[slot].get();
        Line& kept = *scene.previous.Lines[slot];
        // A line released with the pools leaves nothing to keep.
        if (current != nullptr) {
            kept.SwapNodes(*current);
        } else {
            kept.ClearNodes();
        }
    }
}

void ForgetPreviousVersion(State& state) {
    PreviousVersion& previous = state.previous;
    if (!previous.track) return;
    previous.track.reset();
    previous.changes.reset();
    for (const std::unique_ptr<Line>& line : state.scene.previous.Lines) line->ClearNodes();
    state.scene.previous.Covered.reset();
    state.scene.Moved.Clear();
}

TrackVersion VersionOnScreen(const State& state) {
    return VersionOf(*state.track, BoundaryOnScreen(state.scene, *state.track),
                     state.scene.trackGroup.Lines, state.Points.NodeSteps);
}

std::optional<TrackVersion> PreviousVersionOf(const State& state) {
    const PreviousVersion& previous = state.previous;
    if (!previous.track) return std::nullopt;
    return VersionOf(*previous.track, previous.boundary, state.scene.previous.Lines,
                     previous.NodeSteps);
}

const VersionChanges& CompareWithPrevious(State& state) {
    VersionChanges changes;
    if (const std::optional<TrackVersion> before = PreviousVersionOf(state)) {
        changes = CompareVersions(*before, VersionOnScreen(state));
    }
    Scene& scene = state.scene;
    scene.Moved.Set(MovedSpans(state, changes));
    // A trace is the same trace in both versions while the traces and the
    // segments are the same ones: where none of its segments moved it lies
    // where it lay, even where the steps now fall elsewhere on it.
    const bool sameTraces = !changes.TraceCount.Changed() && !changes.SegmentCount.Changed() &&
                            scene.previous.BoundaryTraceLines == scene.BoundaryTraceLines;
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        const Line* current = scene.trackGroup.Lines[slot].get();
        const TrackLineId id = LineAtSlot(slot);
        const bool still = id.Kind == TrackLineKind::Trace && sameTraces &&
                           changes.MovedTraces[static_cast<size_t>(id.Index)].empty();
        scene.previous.Covered.set(
            slot,
            current != nullptr && (still || SameNodes(*scene.previous.Lines[slot], *current)));
    }
    return state.previous.changes.emplace(std::move(changes));
}

}  // namespace virelap
