/*
 * Pairs each track line with a build target and its node count at construction. After the build,
 * Finish compares the counts and calls NodesFilled on the lines whose count differs.
 */
#include "viewer/line_fill.h"

#include "viewer/palette.h"

namespace virelap {

LineFill::LineFill(Scene& scene) {
    Add(scene.CenterLine(), targets_.Center, CenterColor);
    for (int k = 0; k < kLapLineCount; ++k) {
        Add(scene.LapLine(k), targets_.Laps[static_cast<size_t>(k)],
            scene.LapColors[static_cast<size_t>(k)]);
    }
    for (int j = 0; j < kTraceLineCount; ++j) {
        Add(scene.TraceLine(j), targets_.Traces[static_cast<size_t>(j)], TraceColor);
    }
}

void LineFill::Add(Line* line, NodeTarget& target, const Rgba& color) {
    target.Color = color;
    target.Nodes = line == nullptr ? nullptr : &line->NodesToFill();
    // A released line still takes an entry, with a null line that Finish passes over.
    lines_[count_++] = {line, &target, line == nullptr ? 0 : line->Nodes().size()};
}

void LineFill::Finish() {
    for (size_t i = 0; i < count_; ++i) {
        const Filled& filled = lines_[i];
        // Only the count is compared, so the build must append nodes, not swap them for equally
        // many.
        if (filled.line != nullptr && filled.line->Nodes().size() != filled.nodesBefore) {
            filled.line->NodesFilled(filled.target->Color);
        }
    }
}

}  // namespace virelap
