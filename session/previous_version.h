// The version on screen before the last completed reload, kept so that the
// view can draw it under the new one and say what moved. Its lines are the
// scene's (Scene::previous): a reload hands the lines on screen over to them
// by a swap of node lists, and its track by a swap of owners, so keeping it
// copies nothing of its nodes. Any other open forgets it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "geometry/version_changes.h"
#include "model/line_points.h"
#include "model/track.h"

namespace virelap {

struct State;

struct PreviousVersion {
    std::unique_ptr<Track> track;  // as built; none while there is no previous version
    BoundaryTraces boundary;
    // The steps its lines along the lap showed (PointTables::NodeSteps).
    std::array<int16_t, kMaxLinePoints> NodeSteps{};
    // From it to the version on screen.
    std::optional<VersionChanges> changes;
};

// The version on screen becomes the previous one: its lines and what its
// build noted go to the previous version, and its track, replaced by the one
// just read, too. replaced comes back with the storage of the version kept
// before, if any. Before the rebuild of the new track.
void KeepAsPrevious(State& state, std::unique_ptr<Track>& replaced);

// No previous version any more: its lines are emptied and what moved is no
// longer marked.
void ForgetPreviousVersion(State& state);

// The versions as the comparison reads them; the previous one only while
// there is one.
TrackVersion VersionOnScreen(const State& state);
std::optional<TrackVersion> PreviousVersionOf(const State& state);

// Compares the previous version with the one on screen, keeps the result and
// marks the moved parts of the lines. After the rebuild of a reload.
const VersionChanges& CompareWithPrevious(State& state);

}  // namespace virelap
