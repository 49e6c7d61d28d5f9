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

namespace virelap {

class Line;
class Scene;

enum class ShowGroup {
    Traces,          // the track's own traces
    BoundaryTraces,  // the traces the build added beyond them
    CenterLine,
    MinRace,
    Pass1,
    Race,
    Pass2,
    MaxRace,
    Pit,
    Axes,          // the track group's axes and the three axis lines
    OpenJoins,     // the track check's bars at the joins that do not meet
    SegmentJoins,  // a tick at every join
};

inline constexpr size_t kShowGroupCount = 12;

struct ShowGroupInfo {
    ShowGroup Group;
    std::string_view Caption;
    std::string_view Key;  // the name of the choice in the settings
    std::span<const Rgba> Swatch;
    bool ShownAtStart = true;  // before the settings hold a choice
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

// The group of one of the scene's lines; nothing for a line that is none of
// the scene's (such a line is always drawn).
std::optional<ShowGroup> GroupOfLine(const Scene& scene, const Line& line);
bool IsShown(const Scene& scene, const Line& line);

}  // namespace virelap
