// Colours of the track lines and of the track check's marks.
#pragma once

#include <array>

#include "model/color.h"
#include "model/lap_lines_list.h"

namespace virelap {

inline constexpr Rgba CenterColor = kLapLinesList[0].Color;
inline constexpr Rgba TraceColor{1.0f, 0.43f, 0.78f, 1.0f};
// The track check's marks: an open join in amber, between the orange and the
// yellow of the lap lines and unlike both; every join's tick in grey.
inline constexpr Rgba OpenJoinColor{1.0f, 0.75f, 0.0f, 1.0f};
inline constexpr Rgba SegmentJoinColor{0.6f, 0.6f, 0.6f, 1.0f};
// The measure between two nodes: a light green, unlike every line's colour.
inline constexpr Rgba MeasureColor{0.55f, 1.0f, 0.55f, 1.0f};
// The scale bar and its label: a light grey, apart from the white axis line.
// The short-lived ring on the place Go To or a chosen row framed.
inline constexpr Rgba FrameMarkColor{1.0f, 0.35f, 0.85f, 1.0f};
inline constexpr Rgba ScaleBarColor{0.85f, 0.85f, 0.85f, 1.0f};
// The previous version's lines in dim grey, darker than the joins' ticks;
// the moved parts of the current lines in a yellowish green that no line and
// no mark has.
inline constexpr Rgba PreviousColor{0.41f, 0.41f, 0.41f, 1.0f};
inline constexpr Rgba ChangeColor{0.4f, 1.0f, 0.0f, 1.0f};
// The lap line check's findings, over every line: a magenta that none of
// the seven lines along the lap has.
inline constexpr Rgba LineFindingColor{1.0f, 0.0f, 0.85f, 1.0f};

// The three axis lines from the origin: +X a very light yellow, +Y cyan,
// +Z white; the Axes swatch shows them.
inline constexpr Rgba AxisXColor{1.0f, 1.0f, 225.0f / 255.0f, 1.0f};
inline constexpr Rgba AxisYColor{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Rgba AxisZColor{1.0f, 1.0f, 1.0f, 1.0f};

// In the order of the lap files: MinRace, Pass1, Race, Pass2, MaxRace, Pit.
inline constexpr std::array<Rgba, kLapFileCount> LapPalette = [] {
    std::array<Rgba, kLapFileCount> colours{};
    for (int k = 0; k < kLapFileCount; ++k)
        colours[static_cast<size_t>(k)] = LapLineOfFile(k).Color;
    return colours;
}();

}  // namespace virelap
