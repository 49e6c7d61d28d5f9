#include "tools/dump/line_check_text.h"

#include "geometry/lap_line_rows.h"
#include "model/number_text.h"

namespace virelap::dump {

namespace {

std::string Counted(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string LineCheckSummary(const LapLineCheck& check) {
    int64_t lines = 0;
    for (const LapLineFigures& figures : check.Figures) lines += figures.Judged ? 1 : 0;
    return Counted(lines, "line", "lines") + ", " +
           Counted(check.RecordsPlaced, "record", "records") + ", " +
           Counted(static_cast<int64_t>(check.Findings.size()), "finding", "findings") +
           "; kink limit " + ShortestText(check.KinkDegrees) + " deg, " +
           Counted(check.SegmentsWithoutSurfaces, "segment", "segments") + " without surfaces";
}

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
    out << LineCheckSummary(check) << '\n';
}

}  // namespace virelap::dump
