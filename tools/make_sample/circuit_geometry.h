// Lays pieces end to end: where each begins, which way it points, the centre
// of each turn. Computed from the integers that go into the file, so what the
// viewer reads back is the same circuit.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

inline constexpr int64_t kHeadingUnitsPerLap = int64_t{1} << 32;

struct PlacedPiece {
    Piece piece;
    int32_t Start = 0;           // distance along the track
    Pose At;                     // centre line at the piece's start
    long double CenterX = 0.0L;  // turns: the arc's centre
    long double CenterY = 0.0L;
};

long double HeadingRadians(int64_t heading);
int32_t WrapHeading(int64_t heading);
// The heading after a turn: two heading units per turn-angle unit.
int64_t HeadingAfter(const Piece& piece, int64_t heading);

std::vector<PlacedPiece> LayPieces(const std::vector<Piece>& pieces, const Pose& start);
Pose EndPose(const PlacedPiece& placed);
// Distance from the start of the first piece.
int64_t EndDistance(const std::vector<PlacedPiece>& placed);

}  // namespace virelap::sample
