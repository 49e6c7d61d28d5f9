// Where each row of the trace tables comes from: the segment whose sampler
// wrote it and the place in that segment. Every trace gets its rows from the
// same row sets, so one entry describes a row of all the traces.
#pragma once

#include <cstdint>

namespace virelap {

// The segment's start, a step point on it, or its end.
enum class RowPlace : uint8_t { Start, Step, End };

struct TraceRowSource {
    int16_t Segment = -1;  // index in Segments; -1 for a row no build wrote
    RowPlace Place = RowPlace::Start;
};

}  // namespace virelap
