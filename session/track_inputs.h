// The files a track is read from: what no output may replace.
#pragma once

#include <string>
#include <vector>

#include "model/track.h"

namespace virelap {

// The track file (or archive) as it was opened and its six lap files as they
// were found, or the zip that holds them; nothing for a track that was never
// opened.
std::vector<std::string> TrackInputPaths(const Track& track);

// The same paths for an open of trackPath now: the lap files as the lookup
// would find them in its folder; the zip alone for a track in a zip.
std::vector<std::string> TrackInputPathsOf(const std::string& trackPath);

}  // namespace virelap
