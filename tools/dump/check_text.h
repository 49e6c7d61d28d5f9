// The track check as text: one line per open join, then the summary.
#pragma once

#include <ostream>
#include <string>

#include "geometry/track_check.h"

namespace virelap::dump {

// "17/18 straight/turn: gap ..., heading ..., trace distance ... (trace j),
// height step ... (trace k)", with the trace of the largest figure of each.
std::string OpenJoinLine(const JoinFigures& join);
// "142 joins, 3 open; worst gap ... at 17/18, worst heading ... at 140/0, ...".
std::string SummaryLine(const TrackCheck& check);

void WriteCheckText(std::ostream& out, const TrackCheck& check);

}  // namespace virelap::dump
