#include "tools/dump/check_text.h"

#include <cstdio>

namespace virelap::dump {

namespace {

// Metres to a tenth of a millimetre and degrees to a thousandth: one digit
// finer than the default tolerances, so a figure just past one never reads
// as equal to it.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // A figure that rounds to zero reads as zero, whatever its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}
std::string Metres(double value) {
    return Fixed(value, 4) + " m";
}
std::string Degrees(double value) {
    return Fixed(value, 3) + " deg";
}

std::string Pair(int32_t from, int32_t to) {
    return std::to_string(from) + "/" + std::to_string(to);
}

std::string OfTrace(size_t trace) {
    return " (trace " + std::to_string(trace) + ")";
}

std::string Worst(const char* name, const WorstFigure& worst, std::string (*format)(double),
                  bool perTrace) {
    std::string text = std::string("worst ") + name + " " + format(worst.Value) + " at " +
                       Pair(worst.From, worst.To);
    return perTrace ? text + OfTrace(worst.Trace) : text;
}

}  // namespace

std::string OpenJoinLine(const JoinFigures& join) {
    std::string line = Pair(join.From, join.To) + " " + SegmentKindName(join.FromKind) + "/" +
                       SegmentKindName(join.ToKind) + ": gap " + Metres(join.Gap) + ", heading " +
                       Degrees(join.Heading);
    if (join.Traces.empty()) return line;
    const size_t far = join.FarthestTrace();
    const size_t steep = join.SteepestTrace();
    return line + ", trace distance " + Metres(join.Traces[far].Distance) + OfTrace(far) +
           ", height step " + Metres(join.Traces[steep].HeightStep) + OfTrace(steep);
}

std::string SummaryLine(const TrackCheck& check) {
    const size_t joins = check.Joins.size();
    std::string line = std::to_string(joins) + (joins == 1 ? " join, " : " joins, ") +
                       std::to_string(check.OpenCount) + " open";
    const WorstFigures& worst = check.Worst;
    if (!worst.Gap) return line;
    line += "; " + Worst("gap", *worst.Gap, Metres, false) + ", " +
            Worst("heading", *worst.Heading, Degrees, false);
    if (!worst.TraceDistance) return line;
    return line + ", " + Worst("trace distance", *worst.TraceDistance, Metres, true) + ", " +
           Worst("height step", *worst.HeightStep, Metres, true);
}

void WriteCheckText(std::ostream& out, const TrackCheck& check) {
    for (const JoinFigures& join : check.Joins) {
        if (join.Open) out << OpenJoinLine(join) << '\n';
    }
    out << SummaryLine(check) << '\n';
}

}  // namespace virelap::dump
