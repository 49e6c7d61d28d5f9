// What the status line says after an open, a reload or a reload after a
// change on disk, in the words every shell shows: parts shown one after the
// other, a warning among them in a warning colour where the shell has one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/track_check.h"
#include "geometry/version_changes.h"
#include "session/open_result.h"

namespace virelap {

enum class OpenKind {
    Open,               // File > Open, a path given, dropped or recent
    Reload,             // File > Reload
    ReloadAfterChange,  // the files changed on disk
};

struct StatusPart {
    std::string Text;
    bool Warning = false;
    friend bool operator==(const StatusPart&, const StatusPart&) = default;
};

struct StatusMessage {
    std::vector<StatusPart> Parts;
    // The parts joined by " · ".
    std::string Text() const;
    bool HasWarning() const;
};

// The local time a reload ran at.
struct ClockTime {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// What a reload's message says besides the open's result: when it ran.
struct ReloadFacts {
    ClockTime At;
};

// What a reload changed: the first row of the changes, "Race.LP records
// 500–599 moved, at most 1.00 m", and how many more there are (", and 3 more
// changes (View > Changes)"); or "nothing changed".
std::string ChangeSummary(const VersionChanges& changes);
// Over the list of View > Changes: "3 changes in the last reload.",
// "Nothing changed in the last reload.", or, with no previous version, that
// the changes show after a reload.
std::string ChangeListSummary(const std::optional<VersionChanges>& changes);

// "2 of 75 joins open" or "75 joins, all closed".
std::string TrackCheckSummary(const TrackCheck& check);
// "Track check: 2 of 75 joins open (View > Track Check)", or
// "Track check: 75 joins, all closed".
std::string TrackCheckStatus(const TrackCheck& check);

// "Lap lines: 3 findings (View > Lap Line Check)", or "Lap lines: no findings".
std::string LapLinesStatus(const LapLineCheck& check);

// path: as opened. In order:
//   an open:    "Opened HARBOUR.TRK: 75 segments, 2000 records"
//   a reload:   "Reloaded HARBOUR.TRK at 10:42:07: Race.LP records 512–651
//               moved, at most 1.20 m" (what moved, ChangeSummary), or where
//               nothing moved, the files that changed ("...: Race.LP", "no
//               file changed", or nothing where that is not known)
//   a lap file holding fewer records than the track uses, a warning each:
//               "Race.LP holds 1000 of the 2000 records", after a change on
//               disk "Race.LP holds 1000 of 2000 records — still being written?"
//   the track check: "Track check: ..."
//   the lap line check: "Lap lines: ..."
// Or why it did not complete, one part: "HARBOUR.TRK not opened: Race.LP:
// Read beyond end of file"; a reload adds its time and "(the view keeps the
// track as it was)"; after a change on disk a track file that ends early is a
// warning: "... Read beyond end of file — still being written? (the view ...)".
StatusMessage OpenStatus(const OpenResult& result, OpenKind kind, const std::string& path,
                         const ReloadFacts& facts = {});
// The same as plain text, for a shell without colours.
std::string OpenStatusText(const OpenResult& result, OpenKind kind, const std::string& path,
                           const ReloadFacts& facts = {});

}  // namespace virelap
