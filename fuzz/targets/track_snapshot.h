// The track on screen as bytes, for a bit-for-bit comparison: its paths and
// names, its tables within their counts, the six lap slots whole, and the
// point tables built from it as far as any build has written them. What lies beyond the
// counts is no part of the track: nothing reads it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/state.h"

namespace virelap::fuzz {

struct TrackSnapshot {
    std::vector<std::string> Names;  // TrackPath, TrackFolder, TrackDataName, the six found names
    std::vector<uint8_t> Tables;
    std::array<std::vector<uint8_t>, kLapFileCount> LapSlots;
    std::vector<uint8_t> Points;
};

TrackSnapshot TakeTrackSnapshot(const State& state);
// The first part that differs; nothing when the two are equal.
std::optional<std::string> FirstDifference(const TrackSnapshot& before, const TrackSnapshot& after);

}  // namespace virelap::fuzz
