// The figures of one join as the track check writes them: metres to a tenth
// of a millimetre and degrees to a thousandth, one digit finer than the
// default tolerances, so a figure just past one never reads as equal to it.
// virelap-dump --check prints them and the window's table shows them.
#pragma once

#include <string>
#include <vector>

#include "geometry/join_measure.h"

namespace virelap {

std::string MetresText(double metres);    // "0.3525 m"
std::string DegreesText(double degrees);  // "-0.200 deg"

// One join in words, each figure with the trace it belongs to.
struct JoinTexts {
    std::string Segments;  // "17/18"
    std::string Kinds;     // "straight/turn"
    std::string Gap;
    std::string Heading;
    // "0.3500 m (trace 1)": the farthest trace and the steepest; empty
    // without traces.
    std::string TraceDistance;
    std::string HeightStep;
};
JoinTexts TextsOf(const JoinFigures& join);
// The same as a row of the track check's table, in the order of its columns:
// segments, kinds, gap, heading, trace distance, height step.
std::vector<std::string> RowOf(const JoinFigures& join);

// "17/18"
std::string SegmentPairText(int32_t from, int32_t to);
// " (trace 3)"
std::string OfTraceText(size_t trace);

}  // namespace virelap
