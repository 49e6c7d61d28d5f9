/*
 * Names the files of the two generated tracks, deriving each folder from the size and each TRK
 * name from the stem; it opens none of them.
 */
#include "bench/largest_tracks.h"

#include <string_view>

#include "model/lap_files.h"

namespace virelap::bench {

namespace {
LargestTrack Track(const std::string& size, const std::string& stem) {
    const std::string folder = std::string(VIRELAP_LARGEST_TRACKS_DIR) + "/" + size;
    LargestTrack track{size, folder + "/" + stem + ".TRK", {}};
    track.Files.push_back(track.TrackPath);
    for (std::string_view name : LapFileNames)
        track.Files.push_back(folder + "/" + std::string(name));
    return track;
}
}  // namespace

// Built on the first call, so benchmarks can be registered from it during static initialization.
const std::array<LargestTrack, 2>& LargestTracks() {
    static const std::array<LargestTrack, 2> tracks = {Track("250x16", "L250X16"),
                                                       Track("1000x4", "L1000X4")};
    return tracks;
}

}  // namespace virelap::bench
