// A small closed circuit for the track check: a half-circle turn of 50 m
// radius, a 100 m straight, the same turn and straight again, three traces
// 1.5 m apart. Its joins all close; tests open them one fault at a time.
#pragma once

#include <cstdint>

#include "support/track_writer.h"

namespace virelap::testing {

constexpr int32_t kOneMetre = 19685;  // track units

enum CircuitSegment { kFirstTurn = 0, kFirstStraight = 1, kSecondTurn = 2, kLastStraight = 3 };

writer::TrkFile ClosedCircuit();

// The TurnAngle units of the given degrees (2^31 = 360 degrees), rounded.
int32_t TurnAngleUnits(double degrees);

}  // namespace virelap::testing
