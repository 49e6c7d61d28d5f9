/*
 * Turns the numbers of one measured join into display strings. TextsOf words each figure through
 * the small helpers, and RowOf moves those strings into column order, so both forms read alike.
 */
#include "geometry/join_figure_text.h"

#include <utility>

#include "geometry/fixed_text.h"
#include "geometry/track_check.h"

namespace virelap {

std::string MetresText(double metres) {
    return FigureText(metres, 4) + " m";
}

std::string DegreesText(double degrees) {
    return FigureText(degrees, 3) + " deg";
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
    // Without traces both trace searches return 0, which would index an empty vector; the two
    // trace texts stay empty instead.
    if (join.Traces.empty()) return texts;
    const size_t far = join.FarthestTrace();
    const size_t steep = join.SteepestTrace();
    texts.TraceDistance = MetresText(join.Traces[far].Distance) + OfTraceText(far);
    // The step keeps its sign although the trace is picked by magnitude: of 0.2 and -0.3 the text
    // shows -0.3000 m.
    texts.HeightStep = MetresText(join.Traces[steep].HeightStep) + OfTraceText(steep);
    return texts;
}

std::vector<std::string> RowOf(const JoinFigures& join) {
    JoinTexts texts = TextsOf(join);
    return {std::move(texts.Segments), std::move(texts.Kinds),         std::move(texts.Gap),
            std::move(texts.Heading),  std::move(texts.TraceDistance), std::move(texts.HeightStep)};
}

}  // namespace virelap
