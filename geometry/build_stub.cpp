// Placeholder until the line build lands.
#include "geometry/geometry.h"

namespace virelap {
// These bodies leave their arguments untouched: the State stays as it was, and an int32_t taken by
// reference keeps the caller's value.
void AddBoundaryTraces(State&, UserPort&) {}
void SampleStraightSegment(State&, const TSegmentRecord&, int32_t, int32_t&, int32_t) {}
void SampleTurnSegment(State&, const TSegmentRecord&, int32_t, int32_t&, int32_t) {}
// The height is 0 for each input.
long double HeightAtDLat(const State&, int32_t, int32_t) { return 0; }
void PlaceCenterAndLapPoints(State&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void BuildTrackLines(State&, UserPort&) {}
WalkSize MeasureWalk(const TrackTables&, int32_t, int32_t, int32_t) { return {}; }
}  // namespace virelap
