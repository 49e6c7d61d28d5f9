// The words of the page that are not the session's: its title, the time a
// reload ran at, and which names its file list offers as tracks (those of
// the desktop's open dialog).
#pragma once

#include <string>
#include <string_view>

#include "session/status_text.h"

namespace virelap::web {

// "HARBOUR.TRK - Virelap"; "Virelap" before any track.
std::string PageTitle(const std::string& path);
// The browser's local time, for what a reload says.
ClockTime LocalTime();
// A .TRK or .DAT name in any letter case.
bool IsTrackFileName(std::string_view name);

}  // namespace virelap::web
