/*
 * Turns the track check's joins into bars across the track, and keeps the current set with a
 * revision number and an optional listener.
 */
#include "viewer/join_marks.h"

#include <algorithm>

namespace virelap {

namespace {
MarkPoint PointOf(const TLinePoint& row) {
    return {row.X, row.Y, row.Z};
}
}  // namespace

void JoinMarks::Set(std::vector<JoinBar> bars) {
    bars_ = std::move(bars);
    // Counts up on every call, even when the bars are the same.
    ++revision_;
    if (changes_ != nullptr) changes_->Changed();
}

std::optional<JoinBar> BarOf(const JoinFigures& join) {
    if (join.Ends.empty()) return std::nullopt;
    // With equal DLat, min is the first such end and max the last; a single end gives a bar of no
    // length.
    const auto [min, max] = std::minmax_element(
        join.Ends.begin(), join.Ends.end(),
        [](const TLinePoint& a, const TLinePoint& b) { return a.DLat < b.DLat; });
    return JoinBar{PointOf(*min), PointOf(*max), join.Open};
}

MarkPoint Middle(const JoinBar& bar) {
    return {(bar.MinSide.X + bar.MaxSide.X) / 2.0f, (bar.MinSide.Y + bar.MaxSide.Y) / 2.0f,
            (bar.MinSide.Z + bar.MaxSide.Z) / 2.0f};
}

std::vector<JoinBar> BarsOf(const TrackCheck& check) {
    std::vector<JoinBar> bars;
    for (const JoinFigures& join : check.Joins) {
        if (const std::optional<JoinBar> bar = BarOf(join)) bars.push_back(*bar);
    }
    return bars;
}

}  // namespace virelap
