// Which line of the track group: the centre line, lap line Index (0 MinRace
// to 5 Pit) or trace line Index (0 to 17, 0 on the min side). The one name
// of a track line everywhere: picking, the readout, Show and the vertex
// buffers all know a line by it.
#pragma once

#include <array>
#include <cstddef>

#include "model/lap_lines_list.h"
#include "model/track_tables.h"

namespace virelap {

inline constexpr int kLapLineCount = kLapFileCount;
inline constexpr int kTraceLineCount = kMaxTraces;
// The centre line, the lap lines, then the trace lines: the track group's order.
inline constexpr int kTrackLineCount = 1 + kLapLineCount + kTraceLineCount;

enum class TrackLineKind { Center, Lap, Trace };

struct TrackLineId {
    TrackLineKind Kind = TrackLineKind::Center;
    int Index = 0;
    friend bool operator==(const TrackLineId&, const TrackLineId&) = default;
};

// The line's place in the track group, 0 to kTrackLineCount - 1, for an id
// whose index lies within its kind; and back.
constexpr size_t SlotOf(TrackLineId id) {
    switch (id.Kind) {
        case TrackLineKind::Center:
            return 0;
        case TrackLineKind::Lap:
            return 1 + static_cast<size_t>(id.Index);
        case TrackLineKind::Trace:
            break;
    }
    return 1 + kLapLineCount + static_cast<size_t>(id.Index);
}
constexpr TrackLineId LineAtSlot(size_t slot) {
    if (slot == 0) return {TrackLineKind::Center, 0};
    if (slot <= kLapLineCount) return {TrackLineKind::Lap, static_cast<int>(slot) - 1};
    return {TrackLineKind::Trace, static_cast<int>(slot) - 1 - kLapLineCount};
}
constexpr bool IsValid(TrackLineId id) {
    switch (id.Kind) {
        case TrackLineKind::Center:
            return id.Index == 0;
        case TrackLineKind::Lap:
            return id.Index >= 0 && id.Index < kLapLineCount;
        case TrackLineKind::Trace:
            return id.Index >= 0 && id.Index < kTraceLineCount;
    }
    return false;
}

// A table with one entry per track line, by slot.
template <typename T>
using PerTrackLine = std::array<T, kTrackLineCount>;

}  // namespace virelap
