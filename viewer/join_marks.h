// The marks of the track check in the view: a bar across the traces at each
// join, from the min-side trace's point at the join to the max-side trace's.
// Show's "Segment joins" draws every bar as a tick, "Open joins" the bars of
// the open joins over the lines.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/track_check.h"
#include "viewer/scene_changes.h"

namespace virelap {

struct MarkPoint {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

struct JoinBar {
    MarkPoint MinSide;
    MarkPoint MaxSide;
    bool Open = false;
};

class JoinMarks {
  public:
    explicit JoinMarks(SceneChanges* changes) : changes_(changes) {}

    const std::vector<JoinBar>& Bars() const { return bars_; }
    void Set(std::vector<JoinBar> bars);
    // Grows with every Set, so a drawing uploads the bars only when they changed.
    uint64_t Revision() const { return revision_; }

  private:
    std::vector<JoinBar> bars_;
    uint64_t revision_ = 0;
    SceneChanges* changes_;
};

// The bar of one join: from the row of the smallest DLat at the end of the
// join's first segment to the row of the largest. Nothing for a join without
// traces.
std::optional<JoinBar> BarOf(const JoinFigures& join);
// Where a view centred on the join looks: the middle of its bar.
MarkPoint Middle(const JoinBar& bar);
// The bars of every join of the check.
std::vector<JoinBar> BarsOf(const TrackCheck& check);

}  // namespace virelap
