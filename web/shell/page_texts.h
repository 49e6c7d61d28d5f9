// The words of the page that are not the session's: its title, the lines
// under a message that names no file, and which names its file list offers
// as tracks (those of the desktop's open dialog).
#pragma once

#include <string>
#include <string_view>

namespace virelap::web {

// "HARBOUR.TRK - Virelap"; "Virelap" before any track.
std::string PageTitle(const std::string& path);
// "File: Pass2.LP\nFolder: tracks/harbour", as the desktop's box shows it;
// without the folder for files picked on their own ("Pass2.LP").
std::string FileInformativeText(const std::string& path);
// A .TRK or .DAT name in any letter case.
bool IsTrackFileName(std::string_view name);

}  // namespace virelap::web
