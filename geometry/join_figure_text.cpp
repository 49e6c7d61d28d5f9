#include "geometry/join_figure_text.h"

#include "geometry/track_check.h"
#include "model/number_text.h"

namespace virelap {

namespace {

// As printf's "%.*f" in the C locale, whatever locale the program runs in:
// the window runs under the user's, and its figures must read as the tool's.
std::string Fixed(double value, int decimals) {
    std::string text = FixedText(value, decimals);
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
