// The largest tracks the viewer takes: as many segments and traces as the
// track tables hold together, 10000 lap-path records, and every segment
// beginning and ending on a step point, so the walk takes exactly 10000 steps
// and 10000 rows per trace. Half a lap of straights and left and right turns
// is laid twice, the second half turned about by 180 degrees, so the lap
// closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

struct LargestSize {
    int32_t Segments = 0;
    int32_t Traces = 0;
};

inline constexpr int32_t kLargestRecords = 10000;
inline constexpr int32_t kLargestStepLength = 9843;  // half a metre

// "250x16": 250 segments of 16 traces. Nothing when the text is not of that
// form; the limits are checked by LargestPlan.
std::optional<LargestSize> ParseLargestSize(std::string_view text);
// Throws std::invalid_argument for a size the track tables do not hold.
TrackPlan LargestPlan(LargestSize size);

}  // namespace virelap::sample
