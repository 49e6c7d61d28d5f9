// Where a side window (Profiles, Track Check, Changes) floats when it first
// opens: in the free room of the screen beside the main window where it
// fits, else in the place within the screen that hides the least of the 3D
// view (and then of the rest of the main window). Either way clear of what
// must stay in sight, the log and the side windows already open, wherever
// the screen leaves room for that. All in global coordinates, frames
// included.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace virelap {

// wanted: the frame's size the window would like; least: the smallest it
// still works at; clear: what it must not cover. The result lies within
// screen, is no larger than wanted and, where the screen allows, no smaller
// than least.
QRect FloatingPlace(const QRect& screen, const QRect& window, const QRect& view, QSize wanted,
                    QSize least, const std::vector<QRect>& clear = {});

// The rectangle moved (and, where larger, made smaller) to lie within screen.
QRect WithinScreen(const QRect& rect, const QRect& screen);

}  // namespace virelap
