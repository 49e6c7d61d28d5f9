/*
 * Decides whether a path can be opened as it stands or the user must first pick a track inside the
 * zip.
 */
#include "session/zip_choice.h"

#include "files/zip_path.h"
#include "files/zip_track.h"

namespace virelap {

TrackChoice ChoiceOfTracks(const std::string& path) {
    if (!IsZipFileName(path) || SplitZipMemberPath(path)) return {{}, path};
    std::vector<std::string> tracks;
    if (ListZipTracks(path, tracks) || tracks.empty()) return {{}, path};
    // Prefixed before the count is tested, so a single track also comes back as a full member
    // path.
    for (std::string& track : tracks) track = ZipMemberPathText(path, track);
    if (tracks.size() == 1) return {{}, tracks[0]};
    return {tracks, {}};
}

}  // namespace virelap
