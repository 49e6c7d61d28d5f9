// One segment at one step, as a straight or as a turn: the rows of every
// trace, their nodes, and the step's centre and lap points.
//
// The work is split in two: planning a step notes which row sets it makes
// (with the angle of each, taken once) and where its centre and lap points
// go; writing a plan then fills one trace table and its line after the other,
// and places the steps' points in order. A build plans its whole walk before
// it writes, so that it streams through each table once instead of touching
// all of them at every row. The points come out the same either way.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/segment_rows.h"
#include "model/line_points.h"
#include "model/node_lists.h"
#include "model/track.h"

namespace virelap {

enum class SegmentShape { Straight, Turn };

struct SamplePlan {
    struct RowSet {
        const TSegmentRecord* Segment = nullptr;
        SegmentShape Shape = SegmentShape::Straight;
        RowFrame Frame;
        RowPlace Place = RowPlace::Start;
        int32_t Row = 0;  // the row of the trace tables it fills
    };
    // The centre and lap points of one step (PlaceStepPoints), as the sampler
    // calls for them.
    struct StepPoints {
        int32_t StepIndex = 0;
        int32_t StepRow = 0;
        int32_t ArcCenterX = 0;
        int32_t ArcCenterY = 0;
        int32_t CenterRadius = 0;
        int32_t Mode = 0;
    };
    std::vector<RowSet> RowSets;
    std::vector<StepPoints> Steps;
};

// What the sampler of a straight or of a turn does at one step, added to the
// plan; NodeIndex advances past the rows as it does there. Rows beyond the
// tables are left out; the open command refuses walks that would need one.
void PlanSegmentStep(const Track& track, const TSegmentRecord& segment, SegmentShape shape,
                     int32_t StepLength, int32_t& NodeIndex, int32_t StepIndex, SamplePlan& plan);

// Writes every row set of the plan into the trace tables and lines, with
// the segment and place of each row, then places the planned steps' centre
// and lap points. Returns how many steps placed theirs.
int32_t WritePlan(const Track& track, PointTables& points, const TrackLineTargets& lines,
                  const SamplePlan& plan);

}  // namespace virelap
