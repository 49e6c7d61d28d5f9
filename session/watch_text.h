// What the status line says about the files of the track on screen: whether
// they are watched (a change reloads them by itself), as the shell tells
// where the track came from; and what to choose instead when a browser gave
// the page a track file alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace virelap {

enum class TrackSource {
    None,             // no track on screen
    Folder,           // a folder the shell can watch
    Files,            // files the shell can watch, without their folder
    ChosenFiles,      // files chosen, read as they were; a folder picker is at hand
    ChosenFilesOnly,  // files chosen, and no folder picker
    Sample,           // a sample built into the shell
};

// "Watching the folder", "Not watching: opened from chosen files — ...";
// empty without a track.
std::string WatchText(TrackSource source);

// The chosen files held a track file alone: its lap files lie beside it but
// the browser did not give them. Nothing for more files than one, or for a
// file not named as a track.
std::optional<std::string> AloneText(size_t chosenFiles, std::string_view fileName);

}  // namespace virelap
