// The order in which a frame draws the scene's lines, once for every painter
// of it (the OpenGL renderer and the software frame): the track group's axes
// figure, the previous version's lines without depth writes (a current line
// always draws over them), the track lines, their moved parts over every
// line, then the three axis lines. The join marks and the overlay follow.
#pragma once

#include <cstddef>

#include "viewer/drawn_lines.h"
#include "viewer/palette.h"
#include "viewer/scene.h"
#include "viewer/show_groups.h"
#include "viewer/track_line_id.h"

namespace virelap::gl {

// The painters' slots: the track lines, the three axis lines, then the
// previous version's lines.
inline constexpr size_t kFirstAxisLineSlot = kTrackLineCount;
inline constexpr size_t kFirstPreviousSlot = kTrackLineCount + 3;
inline constexpr size_t kLineSlots = kFirstPreviousSlot + kTrackLineCount;

// Painter: AxesFigure(), DepthWrites(bool), Line(slot, line) and
// Spans(slot, line, spans, color).
template <class Painter>
void PaintLines(const Scene& scene, Painter& painter) {
    const bool axes = scene.Shown.Shows(ShowGroup::Axes);
    if (axes) painter.AxesFigure();
    painter.DepthWrites(false);
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        const Line* line = scene.previous.Lines[slot].get();
        if (line != nullptr && IsPreviousShown(scene, LineAtSlot(slot)))
            painter.Line(kFirstPreviousSlot + slot, *line);
    }
    painter.DepthWrites(true);
    for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
        const Line* line = scene.trackGroup.Lines[slot].get();
        if (line != nullptr && IsShown(scene, LineAtSlot(slot))) painter.Line(slot, *line);
    }
    // Also over a line that lies where they lie now.
    if (scene.Shown.Shows(ShowGroup::Changes)) {
        for (size_t slot = 0; slot < kTrackLineCount; ++slot) {
            const Line* line = scene.trackGroup.Lines[slot].get();
            if (line != nullptr && IsShown(scene, LineAtSlot(slot)))
                painter.Spans(slot, *line, scene.Moved.Of(slot), ChangeColor);
        }
    }
    if (axes) {
        size_t slot = kFirstAxisLineSlot;
        for (const Line* line : {&scene.PositiveX, &scene.PositiveY, &scene.PositiveZ}) {
            painter.Line(slot++, *line);
        }
    }
}

}  // namespace virelap::gl
