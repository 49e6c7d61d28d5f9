/*
 * Turns a finished track check into plain text. WriteCheckText goes through the joins in their
 * stored order, prints a line for the open ones and ends with the summary, so a check with nothing
 * open still gives one line. The figures of a join come ready-made from TextsOf; those of the
 * summary go through a formatter that Worst takes as a function pointer.
 */
#include "tools/dump/check_text.h"

#include "geometry/join_figure_text.h"

namespace virelap::dump {

namespace {

std::string Worst(const char* name, const WorstFigure& worst, std::string (*format)(double),
                  bool perTrace) {
    std::string text = std::string("worst ") + name + " " + format(worst.Value) + " at " +
                       SegmentPairText(worst.From, worst.To);
    return perTrace ? text + OfTraceText(worst.Trace) : text;
}

}  // namespace

std::string OpenJoinLine(const JoinFigures& join) {
    const JoinTexts texts = TextsOf(join);
    std::string line =
        texts.Segments + " " + texts.Kinds + ": gap " + texts.Gap + ", heading " + texts.Heading;
    if (join.Traces.empty()) return line;
    return line + ", trace distance " + texts.TraceDistance + ", height step " + texts.HeightStep;
}

std::string SummaryLine(const TrackCheck& check) {
    const size_t joins = check.Joins.size();
    std::string line = std::to_string(joins) + (joins == 1 ? " join, " : " joins, ") +
                       std::to_string(check.OpenCount) + " open";
    const WorstFigures& worst = check.Worst;
    // Heading is dereferenced on the strength of this test, and HeightStep on that of
    // TraceDistance below, so each pair must be set together.
    if (!worst.Gap) return line;
    line += "; " + Worst("gap", *worst.Gap, MetresText, false) + ", " +
            Worst("heading", *worst.Heading, DegreesText, false);
    if (!worst.TraceDistance) return line;
    return line + ", " + Worst("trace distance", *worst.TraceDistance, MetresText, true) + ", " +
           Worst("height step", *worst.HeightStep, MetresText, true);
}

void WriteCheckText(std::ostream& out, const TrackCheck& check) {
    for (const JoinFigures& join : check.Joins) {
        if (join.Open) out << OpenJoinLine(join) << '\n';
    }
    out << SummaryLine(check) << '\n';
}

}  // namespace virelap::dump
