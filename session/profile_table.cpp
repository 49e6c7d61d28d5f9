#include "session/profile_table.h"

#include <algorithm>
#include <cmath>

#include "geometry/lateral_extent.h"
#include "geometry/step_length.h"
#include "geometry/version_changes.h"

namespace virelap {

int32_t ProfileTable::NearestRecord(double metres) const {
    if (Distance.empty()) return -1;
    if (!(StepMetres > 0.0) || !std::isfinite(metres)) return 0;
    const double k = std::round(metres / StepMetres);
    return static_cast<int32_t>(std::clamp(k, 0.0, static_cast<double>(Records() - 1)));
}

ProfileTable MakeProfileTable(const State& state) {
    ProfileTable table;
    const int32_t stepLength = StepLengthOf(*state.track);
    table.StepMetres = stepLength / kTrackUnitsPerMetre;
    // A build places its points from record 0 on, one per step below the
    // record count, and counts them as it goes.
    const auto records = static_cast<size_t>(
        std::clamp(std::min(state.Points.LinePointsUsed, state.track->LapFiles[0].RecordCount), 0,
                   kMaxLinePoints));
    table.Distance.resize(records);
    for (size_t k = 0; k < records; ++k) {
        table.Distance[k] = static_cast<double>(k) * stepLength / kTrackUnitsPerMetre;
    }
    for (size_t line = 0; line < table.Lines.size(); ++line) {
        ProfileLine& profile = table.Lines[line];
        const PointLine& points = state.Points.LinePoints[line];
        profile.DLat.resize(records);
        profile.Height.resize(records);
        for (size_t k = 0; k < records; ++k) {
            profile.DLat[k] = line == 0 ? 0.0f : state.track->LapFiles[line - 1].Records[k].DLat;
            profile.Height[k] = points[k].Z;
        }
    }

    const TTrkHeader& header = state.track->Tables.TrkHeader;
    const int32_t traces = std::clamp(header.TraceCount, 0, kMaxTraces);
    for (int32_t j = 0; j < traces; ++j) {
        const bool boundary =
            j < kTraceLineCount && state.scene.BoundaryTraceLines.test(static_cast<size_t>(j));
        table.Traces.push_back(
            {header.TraceDLat[static_cast<size_t>(j)] / kTrackUnitsPerMetre, boundary});
    }
    const LateralExtent extent = MeasureLateralExtent(*state.track);
    table.ExtentMin = extent.Min / kTrackUnitsPerMetre;
    table.ExtentMax = extent.Max / kTrackUnitsPerMetre;
    return table;
}

std::optional<ProfileTable> MakePreviousProfileTable(const State& state) {
    const PreviousVersion& previous = state.previous;
    if (!previous.track) return std::nullopt;
    const Track& track = *previous.track;
    const auto& lines = state.scene.previous.Lines;
    ProfileTable table;
    const int32_t stepLength = StepLengthOf(track);
    table.StepMetres = stepLength / kTrackUnitsPerMetre;
    const std::vector<int32_t> nodes =
        NodesOfRecords(previous.NodeSteps, lines[0]->Nodes().size(),
                       std::clamp(track.LapFiles[0].RecordCount, 0, kMaxLapRecords));
    // Up to the last record the build placed, as MakeProfileTable counts them.
    const auto placed =
        std::find_if(nodes.rbegin(), nodes.rend(), [](int32_t n) { return n >= 0; });
    const auto records = static_cast<size_t>(nodes.rend() - placed);
    table.Distance.resize(records);
    for (size_t k = 0; k < records; ++k) {
        table.Distance[k] = static_cast<double>(k) * stepLength / kTrackUnitsPerMetre;
    }
    for (size_t line = 0; line < table.Lines.size(); ++line) {
        ProfileLine& profile = table.Lines[line];
        const auto& points = lines[line]->Nodes();
        profile.DLat.resize(records);
        profile.Height.resize(records);
        for (size_t k = 0; k < records; ++k) {
            profile.DLat[k] = line == 0 ? 0.0f : track.LapFiles[line - 1].Records[k].DLat;
            const int32_t node = nodes[k];
            profile.Height[k] = node >= 0 && static_cast<size_t>(node) < points.size()
                                    ? points[static_cast<size_t>(node)].Z
                                    : 0.0f;
        }
    }
    return table;
}

}  // namespace virelap
