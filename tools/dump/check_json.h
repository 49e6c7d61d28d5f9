// The track check of one PATH as one JSON object on one line.
#pragma once

#include <ostream>

#include "geometry/track_check.h"
#include "tools/dump/open_record.h"

namespace virelap::dump {

class JsonWriter;

// {"m": ..., "deg": ...}
void WriteTolerance(JsonWriter& json, const JoinTolerances& tolerances);
// {"joins": ..., "open": ...}
void WriteJoinCount(JsonWriter& json, size_t joins, int32_t open);
// {"gap": ..., "heading": ..., "traceDistance": ..., "heightStep": ...}, each
// the value with its join (and trace), or null on a track without segments.
void WriteWorstFigures(JsonWriter& json, const WorstFigures& worst);

// {"open": ..., "tolerance": ..., "count": ..., "joins": [the open ones],
// "worst": ...}; check is null when the track could not be read, and then
// only "open" is written.
void WriteCheckJson(std::ostream& out, const OpenRecord& open, const TrackCheck* check,
                    const JoinTolerances& tolerances);

}  // namespace virelap::dump
