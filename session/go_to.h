// Edit > Go To...: a segment, a record or a distance along the lap, framed in
// the view from the direction the camera looks from. A segment fills most of
// the view; a record, or the record nearest a distance, shows its
// cross-section (the centre line, the lap lines and the traces there) across
// a third of it, as a chosen join shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/state.h"
#include "viewer/projection.h"

namespace virelap {

enum class GoToKind { Segment, Record, Distance };

// The part of the view a segment fills.
inline constexpr double kSegmentSpan = 0.8;

// The number the user typed, with spaces around it and a decimal point or
// comma ("12.345", "12,345"); NaN for a text that is no number, which GoTo
// says in words.
double TypedNumber(std::string_view typed);

// Nothing once the view frames the place; else why it cannot, in words for
// the user: "Segment 80 is not on the track: its segments are 0 to 74."
// Segments and records count from 0; a distance is in metres from the start.
std::optional<std::string> GoTo(State& state, const Vec3& back, ViewportSize size, GoToKind kind,
                                double value);

}  // namespace virelap
