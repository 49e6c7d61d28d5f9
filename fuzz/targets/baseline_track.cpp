/*
 * Builds the small track and lap that the fuzz targets and seeds start from.
 */
#include "fuzz/targets/baseline_track.h"

namespace virelap::fuzz {

writer::TrkFile BaselineTrk() {
    return writer::TrackBuilder({-2000, 0, 2000})
        .Straight(40000)
        .Surface(-2500, 2500)
        .Turn(30000, 60000)
        .Turn(30000, -60000)
        .Height(500)
        .Straight(40000)
        .Build();
}

writer::LapFile BaselineLap() {
    writer::LapFile lap;
    // k % 7 - 3 climbs from -3 to 3 and starts over, so the offsets run from -0.06 to 0.06.
    for (int k = 0; k < 50; ++k) lap.DLat.push_back(static_cast<float>((k % 7) - 3) * 0.02f);
    return lap;
}

}  // namespace virelap::fuzz
