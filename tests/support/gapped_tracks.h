// Tracks whose walk leaves records unplaced: two banked straights of 50000
// units over 40 lap records, a step of 2500 units, the first straight
// starting late or the second leaving a gap after the first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/track_writer.h"

namespace virelap::testing {

struct GappedTrack {
    std::string name;
    writer::TrkFile trk;
    std::vector<int32_t> placed;  // the records the build places, in order
};

inline constexpr int32_t kGappedRecords = 40;

// The first straight starting at 3700 (records 0 and 1 unplaced), and the
// second starting 6000 after the first ends (records 20 to 22 unplaced).
std::vector<GappedTrack> GappedTracks();

// The lap files of the tracks: record k of lap file i at DLat i - 2.5 + k / 100 m,
// within the traces.
writer::LapSet GappedLaps();

}  // namespace virelap::testing
