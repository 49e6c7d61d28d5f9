#include "tests/support/gapped_tracks.h"

#include <numeric>

namespace virelap::testing {

namespace {

std::vector<int32_t> Records(int32_t first, int32_t last) {
    std::vector<int32_t> records(static_cast<size_t>(last - first + 1));
    std::iota(records.begin(), records.end(), first);
    return records;
}

constexpr int32_t kMetre = 19685;

// Banked, so that the lap lines lie at heights of their own: the traces 3 m
// either side of the centre, at 0, 1 and 2 m.
writer::TrkFile TwoStraights() {
    writer::TrkFile trk =
        writer::TrackBuilder({-3 * kMetre, 0, 3 * kMetre}).Straight(50000).Straight(50000).Build();
    for (size_t row = 0; row < trk.Traces.size(); ++row) {
        trk.Traces[row].C0 = static_cast<int32_t>(row % 3) * kMetre;
    }
    return trk;
}

}  // namespace

std::vector<GappedTrack> GappedTracks() {
    // Steps lie at k x 2500; a step places its points on the segment that
    // holds it, and none where no segment does.
    writer::TrkFile late = TwoStraights();
    late.SegmentHeaders[0].Start = 3700;
    late.SegmentHeaders[0].Length = 50000 - 3700;

    writer::TrkFile gap = TwoStraights();
    gap.SegmentHeaders[1].Start = 56000;
    gap.SegmentHeaders[1].Length = 100000 - 56000;
    std::vector<int32_t> around = Records(0, 19);
    const std::vector<int32_t> after = Records(23, 39);
    around.insert(around.end(), after.begin(), after.end());

    return {{"first segment starts late", late, Records(2, 39)},
            {"gap between two segments", gap, around}};
}

writer::LapSet GappedLaps() {
    writer::LapSet laps;
    for (size_t i = 0; i < laps.size(); ++i) {
        for (int32_t k = 0; k < kGappedRecords; ++k) {
            laps[i].DLat.push_back(static_cast<float>(static_cast<double>(i) - 2.5 + k / 100.0));
        }
    }
    return laps;
}

}  // namespace virelap::testing
