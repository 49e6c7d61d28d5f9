/*
 * Decides whether a loaded track can be built, stopping at the first limit broken. The checks
 * depend on their order: the record count bounds the loop over the lap files and then divides the
 * track length, and the step length that results sets up the walk measured last.
 */
#include "files/build_limits.h"

#include <cmath>

#include "files/refusals.h"
#include "geometry/geometry.h"
#include "model/wrapping.h"

namespace virelap {

StageResult CheckBuildLimits(const State& state, UserPort& port) {
    const TLapFile& first = state.LapFiles[0];
    const int32_t records = first.RecordCount;
    if (records < 1 || records > kMaxLapRecords) {
        return Refuse(port,
                      refusals::LapRecordCountOutOfRange(state.LapFileFoundNames[0], records));
    }
    // Each file is scanned over the first file's count, not its own.
    for (int k = 0; k < kLapFileCount; ++k) {
        const auto& lapRecords = state.LapFiles[static_cast<size_t>(k)].Records;
        for (int32_t r = 0; r < records; ++r) {
            const float dlat = lapRecords[static_cast<size_t>(r)].DLat;
            // NaN compares false with >=, so it needs the isfinite test; a magnitude of exactly
            // 100000 is refused too.
            if (!std::isfinite(dlat) || std::fabs(dlat) >= kMaxLapDLat) {
                return Refuse(port, refusals::LapDLatOutOfRange(
                                        state.LapFileFoundNames[static_cast<size_t>(k)], r, dlat));
            }
        }
    }
    const int32_t trackLength = state.Tables.TrkHeader.TrackLength;
    const int32_t stepLength = WrapDiv(trackLength, records);
    if (stepLength < 1) {
        return Refuse(port, refusals::StepTooShort(state.TrackDataName, trackLength, records,
                                                   state.LapFileFoundNames[0]));
    }
    const WalkSize walk = MeasureWalk(state.Tables, stepLength, kMaxWalkSteps, kMaxWalkRows);
    if (walk.StepsExceeded) {
        return Refuse(port, refusals::TooManySteps(state.TrackDataName, stepLength));
    }
    if (walk.RowsExceeded) return Refuse(port, refusals::TooManyRows(state.TrackDataName));
    return kGoOn;
}

}  // namespace virelap
