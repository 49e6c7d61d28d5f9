// What the view shows of the changes from the previous version to the one on
// screen: the parts of the current lines that moved, highlighted while Show
// has "Changes", and the nodes a row of the changes lies on, which View >
// Changes frames when the row is chosen.
#pragma once

#include <optional>

#include "geometry/change_rows.h"
#include "geometry/version_changes.h"
#include "viewer/moved_nodes.h"
#include "viewer/projection.h"
#include "viewer/view_fit.h"

namespace virelap {

struct State;

// The moved records of each line along the lap and the rows of the moved
// segments on each trace, and what the version on screen holds beyond the
// previous one.
NodeSpans MovedSpans(const State& state, const VersionChanges& changes);

// The box around the nodes of a row: of the current lines, or of the
// previous version's for records it alone held. Nothing for a row without
// nodes.
std::optional<NodeBox> PlaceBox(const State& state, const ChangePlace& place);

// The view straight above the row's nodes, far enough to show them and at
// least kLeastFrameMetres around them. False, and nothing moves, for a row
// without nodes.
inline constexpr float kLeastFrameMetres = 20.0f;
bool FrameChange(State& state, const ChangePlace& place, ViewportSize size);

}  // namespace virelap
