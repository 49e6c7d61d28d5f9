/*
 * Prints a finished lap line check for reading, with the wording left to text helpers and only the
 * side of a boundary trace and the line ends added here.
 */
#include "tools/dump/line_check_text.h"

#include "geometry/lap_line_rows.h"

namespace virelap::dump {

std::string BoundaryReasonLine(const BoundaryTraceReason& reason) {
    return std::string(reason.Side == RoadSide::Max ? "Max" : "Min") +
           "-side boundary trace: " + BoundaryReasonText(reason);
}

void WriteLineCheckText(std::ostream& out, const LapLineCheck& check) {
    for (const LineFindingRow& row : LineFindingRows(check)) out << row.Text << '\n';
    for (int32_t file = 0; file < kLapFileCount; ++file) {
        const LapLineFigures& figures = check.Figures[static_cast<size_t>(file)];
        if (figures.Judged) out << LineFiguresText(file, figures) << '\n';
    }
    for (const BoundaryTraceReason& reason : check.BoundaryReasons)
        out << BoundaryReasonLine(reason) << '\n';
    // Comes last and without a condition, so a check with no findings still prints a line.
    out << LineCheckSummary(check) << '\n';
}

}  // namespace virelap::dump
