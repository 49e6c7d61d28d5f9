// The two largest tracks the viewer takes, written into the build tree by
// virelap-make-sample: 250 segments of 16 traces and 1000 segments of 4.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace virelap::bench {

struct LargestTrack {
    std::string Size;                // "250x16"
    std::string TrackPath;           // the TRK file
    std::vector<std::string> Files;  // the TRK file and its six lap files
};

// 250x16 first: the benchmarks of one track use it.
const std::array<LargestTrack, 2>& LargestTracks();

}  // namespace virelap::bench
