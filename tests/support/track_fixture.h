// Small tracks built straight into the tables, for the line build's tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "session/state.h"
#include "viewer/line_fill.h"

namespace virelap::testing {

// Sets the traces' lateral positions (track units) and their count.
void SetTraceDLats(State& state, std::initializer_list<int32_t> dlats);

// Appends a segment header and returns its record, to fill its traces.
TSegmentRecord& AddSegment(State& state, int32_t kind, int32_t start, int32_t length,
                           int32_t heading = 0);

// Gives the first lap file `count` records and every file the same DLat
// (scene units) at each record, dlats[k] for file k.
void SetLapFiles(State& state, int32_t count, const std::vector<float>& dlats);

// A straight track along +X from the origin: `segments` straights of `length`
// each, traces at the header's DLats, TrackLength set to their sum.
void LayStraightTrack(State& state, int32_t segments, int32_t length);

// A circuit laid piece after piece from the origin heading along +X: a
// straight of Length, or a turn of TurnAngle (2^31 = 360 degrees, positive to
// the left) whose centre line has radius Radius. Traces follow the header's
// DLats; each trace's height rises by 1000 per trace index.
struct Piece {
    int32_t Length = 0;     // straight
    int32_t TurnAngle = 0;  // turn, when not 0
    int32_t Radius = 0;
};
void LayCircuit(State& state, const std::vector<Piece>& pieces);

// Runs fill(targets) on the scene's lines, as the build fills them, and then
// lets the lines report what they received.
template <typename Fill>
void FillLines(State& state, Fill&& fill) {
    LineFill lines(state.scene);
    fill(lines.Targets());
    lines.Finish();
}

}  // namespace virelap::testing
