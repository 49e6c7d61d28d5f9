// The line build: boundary traces, the two segment samplers, the centre and lap
// points of each step, and the driver that walks the track.
#pragma once

#include <cstdint>

#include "files/user_port.h"
#include "model/state.h"

namespace virelap {

enum PlacementMode : int32_t { kStraightMode = 0, kTurnMode = 1 };

// Adds a max-side and a min-side trace where surfaces or lap paths reach
// beyond the outermost traces. Logs "Cleaning TRK" and what it adds.
void AddBoundaryTraces(State& state, UserPort& port);

void SampleStraightSegment(State& state, const TSegmentRecord& segment, int32_t StepLength,
                           int32_t& NodeIndex, int32_t StepIndex);
void SampleTurnSegment(State& state, const TSegmentRecord& segment, int32_t StepLength,
                       int32_t& NodeIndex, int32_t StepIndex);

// Height in scene units at a lateral position (track units), interpolated
// between the traces of row StepRow.
long double HeightAtDLat(const State& state, int32_t StepRow, int32_t DLat);

void PlaceCenterAndLapPoints(State& state, int32_t StepIndex, int32_t StepRow, int32_t ArcCenterX,
                             int32_t ArcCenterY, int32_t CenterRadius, int32_t Mode);

// Walks the loaded track and fills every line, places target and camera,
// renders and logs the record counts.
void BuildTrackLines(State& state, UserPort& port);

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
