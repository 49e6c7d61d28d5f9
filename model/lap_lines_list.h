// The seven lines drawn along the lap, as the "Lap Lines List" offers them to
// ride: the centre line, then one lap line per lap file. The file names, the
// captions, the colours, the Show groups and the columns of the profiles all
// come from this one table; a line's index in it is its number in follow mode
// and in every table of points.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/color.h"

namespace virelap {

struct LapLinesListItem {
    std::string_view Caption;      // the item's caption in the Lap Lines List
    std::string_view FileName;     // the lap file it is read from; empty for the centre line
    std::string_view ShowCaption;  // its checkbox in Show
    std::string_view ShowKey;      // the name of that choice in the settings
    Rgba Color;
};

inline constexpr std::array<LapLinesListItem, 7> kLapLinesList = {{
    {"CenterLine", "", "Centre line", "centreLine", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"MinRace", "MinRace.LP", "MinRace", "minRace", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"Pass1", "Pass1.LP", "Pass1", "pass1", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"Race", "Race.LP", "Race", "race", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"Pass2", "Pass2.LP", "Pass2", "pass2", {0.678431f, 0.917647f, 0.917647f, 1.0f}},
    {"MaxRace", "MaxRace.LP", "MaxRace", "maxRace", {0.8f, 0.498039f, 0.196078f, 1.0f}},
    {"Pit", "Pit.LP", "Pit", "pit", {1.0f, 1.0f, 0.0f, 1.0f}},
}};

// Line 0 is the centre line; lines 1 to 6 are the lap lines of lap files 0 to 5.
inline constexpr int kFollowLineCount = static_cast<int>(kLapLinesList.size());
inline constexpr int kLapFileCount = kFollowLineCount - 1;

// The item of lap file k.
constexpr const LapLinesListItem& LapLineOfFile(int k) {
    return kLapLinesList[static_cast<size_t>(k) + 1];
}

}  // namespace virelap
