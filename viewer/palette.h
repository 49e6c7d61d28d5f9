// Colours of the track lines.
#pragma once

#include <array>

#include "model/color.h"

namespace virelap {

inline constexpr Rgba CenterColor{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Rgba TraceColor{1.0f, 0.43f, 0.78f, 1.0f};
// The track check's marks: an open join in amber, between the orange and the
// yellow of the lap lines and unlike both; every join's tick in grey.
inline constexpr Rgba OpenJoinColor{1.0f, 0.75f, 0.0f, 1.0f};
inline constexpr Rgba SegmentJoinColor{0.6f, 0.6f, 0.6f, 1.0f};

// In the order of the lap files: MinRace, Pass1, Race, Pass2, MaxRace, Pit.
inline constexpr std::array<Rgba, 6> LapPalette = {{
    {1.0f, 0.5f, 0.0f, 1.0f},
    {0.0f, 1.0f, 1.0f, 1.0f},
    {0.0f, 0.0f, 1.0f, 1.0f},
    {0.678431f, 0.917647f, 0.917647f, 1.0f},
    {0.8f, 0.498039f, 0.196078f, 1.0f},
    {1.0f, 1.0f, 0.0f, 1.0f},
}};

}  // namespace virelap
