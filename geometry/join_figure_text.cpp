#include "geometry/join_figure_text.h"

#include <cstdio>

#include "geometry/track_check.h"

namespace virelap {

namespace {

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // A figure that rounds to zero reads as zero, whatever its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace

std::string MetresText(double metres) {
    return Fixed(metres, 4) + " m";
}

std::string DegreesText(double degrees) {
    return Fixed(degrees, 3) + " deg";
}

std::string SegmentPairText(int32_t from, int32_t to) {
    return std::to_string(from) + "/" + std::to_string(to);
}

std::string OfTraceText(size_t trace) {
    return " (trace " + std::to_string(trace) + ")";
}

JoinTexts TextsOf(const JoinFigures& join) {
    JoinTexts texts;
    texts.Segments = SegmentPairText(join.From, join.To);
    texts.Kinds = std::string(SegmentKindName(join.FromKind)) + "/" + SegmentKindName(join.ToKind);
    texts.Gap = MetresText(join.Gap);
    texts.Heading = DegreesText(join.Heading);
    if (join.Traces.empty()) return texts;
    const size_t far = join.FarthestTrace();
    const size_t steep = join.SteepestTrace();
    texts.TraceDistance = MetresText(join.Traces[far].Distance) + OfTraceText(far);
    texts.HeightStep = MetresText(join.Traces[steep].HeightStep) + OfTraceText(steep);
    return texts;
}

}  // namespace virelap
