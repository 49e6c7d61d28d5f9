// The distance between two step points of the build's walk.
#pragma once

#include <cstdint>

#include "model/track.h"
#include "model/wrapping.h"

namespace virelap {

// TrackLength div the record count of MinRace.LP, in track units; 0 without records.
inline int32_t StepLengthOf(const Track& track) {
    const int32_t records = track.LapFiles[0].RecordCount;
    return records == 0 ? 0 : WrapDiv(track.Tables.TrkHeader.TrackLength, records);
}

}  // namespace virelap
