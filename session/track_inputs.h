// The files a track is read from: what no output may replace.
#pragma once

#include <string>
#include <vector>

#include "model/track.h"

namespace virelap {

// The track file (or archive) as it was opened and its six lap files as they
// were found; nothing for a track that was never opened.
std::vector<std::string> TrackInputPaths(const Track& track);

// The same seven paths for an open of trackPath now: the lap files as the
// lookup would find them in its folder.
std::vector<std::string> TrackInputPathsOf(const std::string& trackPath);

}  // namespace virelap
