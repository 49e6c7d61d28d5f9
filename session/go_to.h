// Edit > Go To...: a segment, a record or a distance along the lap, framed in
// the view from the direction the camera looks from. A segment fills most of
// the view; a record, or the record nearest a distance, shows its
// cross-section (the centre line, the lap lines and the traces there) across
// a third of it, as a chosen join shows.
#pragma once

#include <optional>
#include <string>

#include "session/state.h"
#include "viewer/projection.h"

namespace virelap {

enum class GoToKind { Segment, Record, Distance };

// The decimals of the number to go to: segments and records are whole
// numbers, metres have centimetres.
constexpr int GoToDecimals(GoToKind kind) {
    return kind == GoToKind::Distance ? 2 : 0;
}

// The part of the view a segment fills.
inline constexpr double kSegmentSpan = 0.8;

// Nothing once the view frames the place; else why it cannot, in words for
// the user: "Segment 80 is not on the track: its segments are 0 to 74."
// Segments and records count from 0; a distance is in metres from the start.
std::optional<std::string> GoTo(State& state, const Vec3& back, ViewportSize size, GoToKind kind,
                                double value);

}  // namespace virelap
