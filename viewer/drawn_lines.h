// The track lines that the view draws, each with its place in the scene, so
// that fitting, picking, a readout and the drawing all agree on what is on
// screen.
#pragma once

#include <vector>

#include "viewer/scene.h"

namespace virelap {

struct DrawnLine {
    TrackLineId Id;
    const Line* Nodes = nullptr;
};

// A line is drawn when it is visible and has two nodes or more.
bool IsDrawn(const Line& line);
// Whether the Show choices show the track line.
bool IsShown(const Scene& scene, TrackLineId line);
// Whether the view draws the previous version's line of the slot: with
// "Previous version" and the line's own group (as that version's build made
// it) shown, unless the current line covers it.
bool IsPreviousShown(const Scene& scene, TrackLineId line);

// The track lines in slot order that exist, are drawn and whose group the
// Show choices show.
std::vector<DrawnLine> DrawnTrackLines(const Scene& scene);

}  // namespace virelap
