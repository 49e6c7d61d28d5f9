// The groups of lines that the view shows or hides, each with its caption,
// its settings key and the colours of its swatch, and which group each line
// of the scene belongs to. The window's checkboxes and menu items, its
// settings and the drawing all work from this one table: a new group is one
// more enumerator and one more row.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "model/color.h"
#include "model/lap_lines_list.h"
#include "viewer/track_line_id.h"

namespace virelap {

enum class ShowGroup {
    Traces,          // the track's own traces
    BoundaryTraces,  // the traces the build added beyond them
    CenterLine,      // then one group per lap line, in the order of the Lap Lines List
    MinRace,
    Pass1,
    Race,
    Pass2,
    MaxRace,
    Pit,
    Axes,             // the track group's axes and the three axis lines
    OpenJoins,        // the track check's bars at the joins that do not meet
    SegmentJoins,     // a tick at every join
    PreviousVersion,  // the lines as they were before the last reload
    Changes,          // the parts of the lines that moved in it
    LineFindings,     // the lap line check's findings
    AxisLabels,       // X, Y and Z at the axis lines' ends
};

inline constexpr size_t kShowGroupCount = 16;

// The group of line i of the Lap Lines List (0 the centre line).
constexpr ShowGroup GroupOfLapLinesItem(int i) {
    return static_cast<ShowGroup>(static_cast<int>(ShowGroup::CenterLine) + i);
}
static_assert(GroupOfLapLinesItem(kFollowLineCount - 1) == ShowGroup::Pit);

struct ShowGroupInfo {
    ShowGroup Group;
    std::string_view Caption;
    std::string_view Key;  // the name of the choice in the settings
    std::span<const Rgba> Swatch;
    bool ShownAtStart = true;  // before the settings hold a choice
    // Whether the window's Show box has a row for it, besides View > Show:
    // the box at the window's start size has room for fourteen.
    bool InBox = true;
};

// In the order the window lists them.
const std::array<ShowGroupInfo, kShowGroupCount>& ShowGroups();

// Every group is shown unless hidden.
class ShownGroups {
  public:
    bool Shows(ShowGroup group) const { return !hidden_.test(static_cast<size_t>(group)); }
    void Set(ShowGroup group, bool shown) { hidden_.set(static_cast<size_t>(group), !shown); }

  private:
    std::bitset<kShowGroupCount> hidden_;
};

// The group of a track line, given which trace lines hold boundary traces.
ShowGroup GroupOf(TrackLineId line, const std::bitset<kTraceLineCount>& boundaryTraces);

}  // namespace virelap
