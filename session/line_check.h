// The lap line check of the track on screen, over the points its last build
// placed: every completed open that asks for it runs it, and the session runs
// it again when the user leaves a line out. Its findings are marked in the
// view and framed from their rows.
#pragma once

#include <vector>

#include "geometry/change_rows.h"
#include "geometry/lap_line_check.h"
#include "session/state.h"
#include "viewer/join_marks.h"

namespace virelap {

LapLineCheck CheckLinesOnScreen(const State& state, const LapLineCheckOptions& options = {});

// How the view marks the findings: along each finding's records of its line,
// and a tick up from the record of its largest figure, so that one record
// shows too. Records the build did not place are left out.
std::vector<JoinBar> FindingMarksOf(const State& state, const LapLineCheck& check);

// The records a row frames: the finding's run, or its largest record alone
// where the run goes on across the start of the lap.
ChangePlace PlaceOf(const LineFinding& finding);

}  // namespace virelap
