#include "viewer/drawn_lines.h"

#include "viewer/show_groups.h"

namespace virelap {

bool IsDrawn(const Line& line) {
    return line.Visible && line.Nodes().size() >= 2;
}

const Line* TrackLine(const Scene& scene, TrackLineId id) {
    switch (id.Kind) {
        case TrackLineKind::Center:
            return scene.CenterLine;
        case TrackLineKind::Lap:
            if (id.Index < 0 || id.Index >= kLapLineCount) return nullptr;
            return scene.LapLines[static_cast<size_t>(id.Index)];
        case TrackLineKind::Trace:
            if (id.Index < 0 || id.Index >= kTraceLineCount) return nullptr;
            return scene.TraceLines[static_cast<size_t>(id.Index)];
    }
    return nullptr;
}

std::vector<DrawnLine> DrawnTrackLines(const Scene& scene) {
    std::vector<DrawnLine> lines;
    auto add = [&](TrackLineId id) {
        const Line* line = TrackLine(scene, id);
        if (line != nullptr && IsDrawn(*line) && IsShown(scene, *line)) lines.push_back({id, line});
    };
    add({TrackLineKind::Center, 0});
    for (int i = 0; i < kLapLineCount; ++i) add({TrackLineKind::Lap, i});
    for (int i = 0; i < kTraceLineCount; ++i) add({TrackLineKind::Trace, i});
    return lines;
}

}  // namespace virelap
