#include "viewer/line_fill.h"

#include "viewer/palette.h"

namespace virelap {

LineFill::LineFill(Scene& scene) {
    Add(scene.CenterLine, targets_.Center, CenterColor);
    for (size_t k = 0; k < scene.LapLines.size(); ++k) {
        Add(scene.LapLines[k], targets_.Laps[k], scene.LapColors[k]);
    }
    for (size_t j = 0; j < scene.TraceLines.size(); ++j) {
        Add(scene.TraceLines[j], targets_.Traces[j], TraceColor);
    }
}

void LineFill::Add(Line* line, NodeTarget& target, const Rgba& color) {
    target.Color = color;
    target.Nodes = line == nullptr ? nullptr : &line->NodesToFill();
    lines_[count_++] = {line, &target, line == nullptr ? 0 : line->Nodes().size()};
}

void LineFill::Finish() {
    for (size_t i = 0; i < count_; ++i) {
        const Filled& filled = lines_[i];
        if (filled.line != nullptr && filled.line->Nodes().size() != filled.nodesBefore) {
            filled.line->NodesFilled(filled.target->Color);
        }
    }
}

}  // namespace virelap
