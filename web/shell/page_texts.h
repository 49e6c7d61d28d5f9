// The words of the page that are not the session's: its title and the time a
// reload ran at.
#pragma once

#include <string>

#include "session/status_text.h"

namespace virelap::web {

// "HARBOUR.TRK - Virelap"; "Virelap" before any track.
std::string PageTitle(const std::string& path);
// The browser's local time, for what a reload says.
ClockTime LocalTime();

}  // namespace virelap::web
