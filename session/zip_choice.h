// Where a zip chosen alone holds several tracks, the user picks one: the
// window and the page ask what to open from here, and list the tracks it
// gives.
#pragma once

#include <string>
#include <vector>

namespace virelap {

struct TrackChoice {
    // The paths of the tracks to choose from ("tracks.zip:a/A.TRK", ...);
    // empty where there is nothing to choose.
    std::vector<std::string> Tracks;
    // What to open where there is nothing to choose: the one track of a zip
    // chosen alone, else the path as it was given (the open says what is
    // wrong with a zip that cannot be read or holds no track).
    std::string Path;
};

TrackChoice ChoiceOfTracks(const std::string& path);

}  // namespace virelap
