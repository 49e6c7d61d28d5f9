/*
 * Holds a loaded track to what the line build can take and returns at the first test that fails.
 * The order matters: the record count is checked before it bounds the loop over the lap files, and
 * the step length before the walk is measured with it.
 */
#include "session/build_limits.h"

#include <cmath>

#include "files/refusals.h"
#include "geometry/geometry.h"
#include "geometry/step_length.h"

namespace virelap {

StageResult CheckBuildLimits(const Track& track) {
    const TLapFile& first = track.LapFiles[0];
    const int32_t records = first.RecordCount;
    if (records < 1 || records > kMaxLapRecords) {
        return Refuse(refusals::LapRecordCountOutOfRange(track.LapFileFoundNames[0], records));
    }
    // The first file's count is applied to each lap file; the other files' own counts are not
    // consulted here.
    for (int k = 0; k < kLapFileCount; ++k) {
        const auto& lapRecords = track.LapFiles[static_cast<size_t>(k)].Records;
        for (int32_t r = 0; r < records; ++r) {
            const float dlat = lapRecords[static_cast<size_t>(r)].DLat;
            // The test for finite numbers is needed beside the limit: a NaN compares false with it
            // and would pass.
            if (!std::isfinite(dlat) || std::fabs(dlat) >= kMaxLapDLat) {
                return Refuse(refusals::LapDLatOutOfRange(
                    track.LapFileFoundNames[static_cast<size_t>(k)], r, dlat));
            }
        }
    }
    const int32_t trackLength = track.Tables.TrkHeader.TrackLength;
    const int32_t stepLength = StepLengthOf(track);
    if (stepLength < 1) {
        return Refuse(refusals::StepTooShort(track.TrackDataName, trackLength, records,
                                             track.LapFileFoundNames[0]));
    }
    const WalkSize walk = MeasureWalk(track.Tables, stepLength, kMaxWalkSteps, kMaxWalkRows);
    if (walk.StepsExceeded) {
        return Refuse(refusals::TooManySteps(track.TrackDataName, stepLength));
    }
    if (walk.RowsExceeded) return Refuse(refusals::TooManyRows(track.TrackDataName));
    return kGoOn;
}

}  // namespace virelap
