// What an open did, as data for the shell that asked for it: whether it
// completed, the log lines it added, the box it must show, the track check
// and a short summary. The shell decides how to say it (a box, the status
// line, stderr, JSON); nothing here speaks to the user.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/lap_file_lookup.h"
#include "files/lap_reader.h"
#include "files/open_outcome.h"
#include "geometry/geometry.h"
#include "geometry/lap_line_check.h"
#include "geometry/track_check.h"
#include "geometry/version_changes.h"
#include "model/track.h"

namespace virelap {

using LogLines = std::vector<std::string>;

struct OpenSummary {
    int32_t Segments = 0;  // as the track file gives its count
    int32_t Records = 0;   // of MinRace.LP, which every line steps through
    std::vector<ShortLapFile> ShortLapFiles;
    // Of a completed reload through a Session: the files (as found on disk)
    // whose contents or names differ from those the last completed open
    // read; nothing where that is not known.
    std::optional<std::vector<std::string>> ChangedFiles;
};

struct OpenResult {
    OpenOutcome Outcome = OpenOutcome::Refused;
    // Appended to the log, in order: also those of an open that ended early.
    LogLines Log;
    // The box to show when a file ended the open.
    std::optional<UserMessage> Message;
    // Of a completed open that measured its joins: the joins measured on the
    // tables as the files gave them, before the build added boundary traces.
    std::optional<TrackCheck> Check;
    // Of a completed open that asked for it: the lap line check over the
    // points the build placed.
    std::optional<LapLineCheck> LineCheck;
    // Of a completed open.
    OpenSummary Summary;
    // Of a completed reload: what changed from the version on screen before.
    std::optional<VersionChanges> Changes;

    bool Completed() const { return Outcome == OpenOutcome::Completed; }
};

struct OpenOptions {
    // Whether the open measures the track's joins and marks them in the view;
    // a shell that never shows them spares the work (a few percent of an open).
    bool CheckJoins = true;
    JoinTolerances Tolerances;  // of the track check
    // Told as the build walks (the window's progress bar); may be empty.
    BuildProgressSink Progress;
    // The track's folder as the shell has just listed it, for the lap-file
    // lookup; without it the open lists the folder itself.
    std::optional<FolderListing> Listing;
    // The lap line check of the lines the open built, with these options;
    // a shell that never shows it spares the work (none).
    std::optional<LapLineCheckOptions> CheckLines = LapLineCheckOptions{};
};

// Shown the track as its files gave it, once every check has passed and
// before the build adds to it.
using TrackReadSink = std::function<void(const Track&)>;

}  // namespace virelap
