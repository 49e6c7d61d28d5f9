// The mouse and the keys of the viewer, as Help > Mouse and Keys lists them
// and the README's table gives them: what to press, where, and what it does.
#pragma once

#include <array>
#include <string_view>

namespace virelap {

// The three texts are views that own nothing, so a row must be made from storage that outlives it,
// as string literals do.
struct MouseOrKey {
    std::string_view Input;
    // Part of what tells rows apart: "arrows" stands twice, once for the view and once for the Lap
    // Lines List, so a lookup by Input alone would be ambiguous.
    std::string_view Where;
    // Figures such as "1.1 times" are plain words, tied to no constant, so a change to what an
    // input does has to be made here as well.
    std::string_view Does;
};

// The order matters to the words: the "click" row speaks of "the keys below", so the view's keys
// must follow it. The size is written out too: a row added without raising it does not compile,
// and a size too large leaves blank rows at the end.
inline constexpr std::array<MouseOrKey, 16> kMouseAndKeys = {{
    {"left drag", "view", "orbits the camera about the point it looks at, a degree per pixel"},
    {"wheel", "anywhere",
     "zooms: a notch is 1.1 times nearer or farther; with View > Zoom to Cursor, about the "
     "point under the pointer"},
    {"middle drag, or Shift + left drag", "view",
     "pans: the camera and the point it looks at move together, and the spot you grab (at the "
     "depth of the point looked at) stays under the pointer"},
    {"double-click on a node", "view", "looks at that node; the camera keeps its offset"},
    {"click", "view",
     "pins the readout to the node under the pointer (on empty space lets it go) and gives the "
     "view the keys below"},
    {"Ctrl + click on a node, then on another", "view",
     "measures between them: the distance, the height and the DLat difference in the status "
     "line, and a thin line joins them"},
    {"arrows", "view", "orbit as a 10-pixel drag in their direction would"},
    {"+ or Page Up, - or Page Down", "view", "zoom in or out by one notch"},
    {"Escape", "view", "lets the pin and the measure go"},
    {"Home", "anywhere but the log",
     "View > Top (Whole Track): straight down on the middle of all shown lines, just far enough "
     "to show them all"},
    {"F11", "anywhere",
     "View > Full Screen: the view and the status line alone; F11 or Escape leaves it"},
    {"Ctrl+G", "anywhere", "Edit > Go To: frames a segment, a record or a distance along the lap"},
    {"Ctrl+O, F5, Ctrl+Q", "anywhere", "File > Open, File > Reload, File > Exit"},
    {"F1", "anywhere", "Help > Mouse and Keys: this table (on the page also ? and the ? button)"},
    {"arrows", "Lap Lines List", "choose the line to ride"},
    {"click in a plot", "View > Profiles",
     "moves the view's target to the centre line at that distance"},
}};

}  // namespace virelap
