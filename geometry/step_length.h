// The distance between two step points of the build's walk.
#pragma once

#include <cstdint>

#include "model/state.h"
#include "model/wrapping.h"

namespace virelap {

// TrackLength div the record count of MinRace.LP, in track units; 0 without records.
inline int32_t StepLengthOf(const State& state) {
    const int32_t records = state.LapFiles[0].RecordCount;
    return records == 0 ? 0 : WrapDiv(state.Tables.TrkHeader.TrackLength, records);
}

}  // namespace virelap
