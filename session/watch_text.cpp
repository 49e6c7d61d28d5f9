/*
 * Turns the source of the track into the status line's sentence, and a lone track file into advice
 * on what to choose instead.
 */
#include "session/watch_text.h"

#include "files/track_path.h"

namespace virelap {

std::string WatchText(TrackSource source) {
    switch (source) {
        case TrackSource::None:
            return "";
        case TrackSource::Folder:
            return "Watching the folder";
        case TrackSource::Files:
            return "Watching the files";
        case TrackSource::ChosenFiles:
            return "Not watching: opened from chosen files — use Open folder… to reload by itself";
        case TrackSource::ChosenFilesOnly:
            return "Not watching: this browser gives the page chosen files only — Reload (F5) "
                   "reads them again";
        case TrackSource::Sample:
            return "Not watching: a sample does not change";
    }
    // Reached only by a value outside the enumeration; as the switch has no default, compilers can
    // warn of a source without a text.
    return "";
}

std::optional<std::string> AloneText(size_t chosenFiles, std::string_view trackName) {
    // Only a count of exactly 1 passes: 0 or 2 files give nothing, whatever the name.
    if (chosenFiles != 1 || !IsTrackFileName(trackName)) return std::nullopt;
    return "The browser gave the page " + std::string(trackName) +
           " alone; choose its folder with Open folder…, or choose all seven files";
}

}  // namespace virelap
