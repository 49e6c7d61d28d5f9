// The line build: boundary traces, the two segment samplers, the centre and lap
// points of each step, and the driver that walks the track.
#pragma once

#include <cstdint>
#include <functional>

#include "model/line_points.h"
#include "model/node_lists.h"
#include "model/track.h"

namespace virelap {

enum PlacementMode : int32_t { kStraightMode = 0, kTurnMode = 1 };

// Which boundary traces AddBoundaryTraces added.
struct BoundaryTraces {
    bool MaxSide = false;
    bool MinSide = false;
};
// Adds a max-side and a min-side trace where surfaces or lap paths reach
// beyond the outermost traces.
BoundaryTraces AddBoundaryTraces(Track& track);


// Height in scene units at a lateral position (track units), interpolated
// between the traces of row StepRow.
long double HeightAtDLat(const Track& track, const PointTables& points, int32_t StepRow,
                         int32_t DLat);
// The same height as the points store it: its float.
float SceneHeightAtDLat(const Track& track, const PointTables& points, int32_t StepRow,
                        int32_t DLat);


// What a build did, for the progress bar, follow mode and the log.
struct TrackBuild {
    int32_t RecordCount = 0;  // of the first lap file
    int32_t Steps = 0;        // walked
    int32_t Placed = 0;       // steps that placed their centre and lap points
    // For the progress bar: the steps walked when the walk left its last
    // segment, 0 on a track without segments.
    int32_t Progress = 0;
};
// Told, as the walk leaves each segment, the steps walked so far against the
// first lap file's record count: what a progress bar shows of the build.
using BuildProgressSink = std::function<void(int32_t stepsWalked, int32_t recordCount)>;

// Walks the loaded track, fills the point tables and appends every line's
// nodes, closing the centre and lap lines on their first points.
TrackBuild BuildTrackLines(const Track& track, PointTables& points, const TrackLineTargets& lines,
                           const BuildProgressSink& progress = {});

// What a walk at StepLength would take, counted without building anything.
// Counting stops as soon as either figure passes its limit, so a track whose
// walk would never end is measured in bounded time.
struct WalkSize {
    int32_t Steps = 0;
    int32_t Rows = 0;
    bool StepsExceeded = false;  // more than stepLimit steps
    bool RowsExceeded = false;   // more than rowLimit rows per trace
};
WalkSize MeasureWalk(const TrackTables& tables, int32_t StepLength, int32_t stepLimit,
                     int32_t rowLimit);

}  // namespace virelap
