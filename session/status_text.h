// What the status line says after an open, a reload or a reload after a
// change on disk, in the words every shell shows.
#pragma once

#include <string>

#include "geometry/track_check.h"
#include "session/open_result.h"

namespace virelap {

enum class OpenKind {
    Open,               // File > Open, a path given, dropped or recent
    Reload,             // File > Reload
    ReloadAfterChange,  // the files changed on disk
};

// "2 of 75 joins open" or "75 joins, all closed".
std::string TrackCheckSummary(const TrackCheck& check);
// "Track check: 2 of 75 joins open (View > Track Check)", or
// "Track check: 75 joins, all closed".
std::string TrackCheckStatus(const TrackCheck& check);

// What a reload changed: the first row of the changes, "Race.LP records
// 500–599 moved, at most 1.00 m", and how many more there are (", and 3 more
// changes (View > Changes)"); or "nothing changed".
std::string ChangeSummary(const VersionChanges& changes);

// "Opened HARBOUR.TRK: 75 segments, 2000 records · Track check: ...", or why
// not: "HARBOUR.TRK not opened: Race.LP: Read beyond end of file"; a
// completed reload says what it changed instead of the counts ("Reloaded
// HARBOUR.TRK: Race.LP records ... · Track check: ..."), a failed one adds
// "(the view keeps the track as it was)". path: as opened.
std::string OpenStatusText(const OpenResult& result, OpenKind kind, const std::string& path);

}  // namespace virelap
