/*
 * Turns the results of the lap line check into display text and judges nothing itself. RowOf fills
 * the separate columns of a finding first and then joins them into Text, so the columns and the
 * one-line form agree. The summary, the figures and the boundary reasons share small helpers that
 * fix decimals, units and singular or plural. Nothing here keeps state. Lap file numbers index
 * LapFileNames directly, so they must lie within its range.
 */
#include "geometry/lap_line_rows.h"

#include "geometry/change_rows.h"
#include "geometry/fixed_text.h"
#include "model/lap_files.h"
#include "model/number_text.h"

namespace virelap {

namespace {

std::string MetresFigure(double metres) {
    return FigureText(metres, 2) + " m";
}

std::string FindingText(const LineFinding& finding) {
    switch (finding.What) {
        case LineFinding::Kind::OffRoad:
            return std::string("off the road on the ") + SideName(finding.Side) +
                   " side, at most " + MetresFigure(finding.Largest);
        case LineFinding::Kind::Kink:
            return "kink of " + FigureText(finding.Largest, 1) + " deg";
        // Has no figure to print, so it leaves the switch for the fixed text below.
        case LineFinding::Kind::NotANumber:
            break;
    }
    return "not a number";
}

// Exactly 1 takes the singular; zero reads "0 records".
std::string Counted(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

const char* SideName(RoadSide side) {
    return side == RoadSide::Max ? "max" : "min";
}

LineFindingRow RowOf(const LineFinding& finding) {
    LineFindingRow row;
    row.Line = std::string(LapFileNames[static_cast<size_t>(finding.File)]);
    row.Records = RangeText("record", "records", finding.FirstRecord, finding.LastRecord);
    row.Segments = RangeText("segment", "segments", finding.FirstSegment, finding.LastSegment);
    row.Finding = FindingText(finding);
    // A record that is not a number has no largest figure, so At stays empty and Text ends after
    // the finding, without the " at " part.
    if (finding.What != LineFinding::Kind::NotANumber)
        row.At = "record " + std::to_string(finding.LargestAt);
    row.Text = row.Line + " " + row.Records + ", " + row.Segments + ": " + row.Finding;
    if (!row.At.empty()) row.Text += " at " + row.At;
    return row;
}

std::vector<LineFindingRow> LineFindingRows(const LapLineCheck& check) {
    std::vector<LineFindingRow> rows;
    rows.reserve(check.Findings.size());
    for (const LineFinding& finding : check.Findings) rows.push_back(RowOf(finding));
    return rows;
}

std::string BoundaryReasonText(const BoundaryTraceReason& reason) {
    const ExtentSource& source = reason.Source;
    std::string what;
    // Owner changes meaning with the kind: Owner 14 and Index 2 read "Surface 2 of segment 14" for
    // a surface, but record 2 of lap file 14 for a lap record, where Owner must be a lap file
    // number. The centre line uses neither.
    switch (source.What) {
        case ExtentSource::Kind::Surface:
            what = "Surface " + std::to_string(source.Index) + " of segment " +
                   std::to_string(source.Owner);
            break;
        case ExtentSource::Kind::LapRecord:
            what = std::string(LapFileNames[static_cast<size_t>(source.Owner)]) + " record " +
                   std::to_string(source.Index);
            break;
        case ExtentSource::Kind::CentreLine:
            what = "Centre line";
            break;
    }
    return what + ", " + MetresFigure(reason.BeyondMetres) + " beyond the " +
           SideName(reason.Side) + "-side trace";
}

std::string LineCheckSummary(const LapLineCheck& check) {
    int64_t lines = 0;
    // Counts just the lines that were judged; the records and findings beside it are totals of the
    // whole check.
    for (const LapLineFigures& figures : check.Figures) lines += figures.Judged ? 1 : 0;
    return Counted(lines, "line", "lines") + ", " +
           Counted(check.RecordsPlaced, "record", "records") + ", " +
           Counted(static_cast<int64_t>(check.Findings.size()), "finding", "findings") +
           "; kink limit " + ShortestText(check.KinkDegrees) + " deg, " +
           Counted(check.SegmentsWithoutSurfaces, "segment", "segments") + " without surfaces";
}

std::string LineFiguresText(int32_t file, const LapLineFigures& figures) {
    return std::string(LapFileNames[static_cast<size_t>(file)]) + ": " +
           MetresFigure(figures.LengthMetres) + " long, largest step " +
           MetresFigure(figures.LargestStepMetres) + " at record " +
           std::to_string(figures.LargestStepAt) + ", " +
           Counted(figures.RecordsOffRoad, "record", "records") + " off the road";
}

}  // namespace virelap
