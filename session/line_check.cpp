/*
 * Runs the lap line check on the points of the last build and turns its findings into bars for the
 * view and places to frame. It reads the state's track, points and boundary traces together, so it
 * must run after the build that filled them. FindingMarksOf first notes which records the build
 * placed, then draws only between those.
 */
#include "session/line_check.h"

#include <algorithm>
#include <cmath>

namespace virelap {

namespace {

// How high the tick at a finding's largest record rises, in metres.
constexpr float kTickMetres = 3.0f;

MarkPoint PointOf(const TLinePoint& p) {
    return {p.X, p.Y, p.Z};
}

bool Finite(const TLinePoint& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

}  // namespace

LapLineCheck CheckLinesOnScreen(const State& state, const LapLineCheckOptions& options) {
    return CheckLapLines(*state.track, state.Points, state.boundaryTraces, options);
}

std::vector<JoinBar> FindingMarksOf(const State& state, const LapLineCheck& check) {
    const int32_t records = std::clamp(state.track->LapFiles[0].RecordCount, 0, kMaxLapRecords);
    // Indexed by record, not by node: NodeSteps says which record each node stands on, and a
    // record no node names stays false.
    std::vector<bool> placed(static_cast<size_t>(records), false);
    const int32_t count = std::clamp(state.Points.StepsPlaced, 0, kMaxLinePoints);
    for (int32_t n = 0; n < count; ++n) {
        const int32_t step = state.Points.NodeSteps[static_cast<size_t>(n)];
        if (step >= 0 && step < records) placed[static_cast<size_t>(step)] = true;
    }
    auto placedAt = [&](int32_t r) {
        return r >= 0 && r < records && placed[static_cast<size_t>(r)];
    };
    std::vector<JoinBar> marks;
    for (const LineFinding& finding : check.Findings) {
        const PointLine& line = state.Points.LapPoints(finding.File);
        auto point = [&](int32_t r) -> const TLinePoint& { return line[static_cast<size_t>(r)]; };
        // The run in the line's order, across the start of the lap where it goes on there.
        for (int32_t r = finding.FirstRecord; r != finding.LastRecord && records > 0;
             r = (r + 1) % records) {
            const int32_t next = (r + 1) % records;
            if (placedAt(r) && placedAt(next) && Finite(point(r)) && Finite(point(next)))
                marks.push_back({PointOf(point(r)), PointOf(point(next)), true});
        }
        // A largest record that was not placed, or whose point is not finite, gets no tick, while
        // the bars of its run stay.
        if (placedAt(finding.LargestAt) && Finite(point(finding.LargestAt))) {
            MarkPoint foot = PointOf(point(finding.LargestAt));
            MarkPoint top = foot;
            top.Z += kTickMetres;
            marks.push_back({foot, top, true});
        }
    }
    return marks;
}

ChangePlace PlaceOf(const LineFinding& finding) {
    // A run from 98 to 1 has its first record above its last, which a plain range from first to
    // last cannot express.
    const bool acrossTheStart = finding.FirstRecord > finding.LastRecord;
    return {ChangePlace::Kind::Records, finding.File + 1,
            acrossTheStart ? finding.LargestAt : finding.FirstRecord,
            acrossTheStart ? finding.LargestAt : finding.LastRecord, false};
}

}  // namespace virelap
