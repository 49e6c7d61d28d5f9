// Gathers each segment's header, traces and surfaces from the staging tables
// into its own record of Segments.
#pragma once

#include "files/stage.h"
#include "model/track_tables.h"

namespace virelap {

// traceRecords and surfaceRecords: how many of each the file held. A segment
// whose records lie outside them is refused before it is copied.
StageResult RegroupSegments(TrackTables& tables, int32_t traceRecords, int32_t surfaceRecords,
                            const std::string& trackName);

}  // namespace virelap
