// When the track on screen is read again by itself. The shell tells the
// policy the stamps of the track's files as it finds them (after a notice of
// the file system, or at each poll) and the time; the policy answers what to
// do: read the files again now, look again at a given time, say that the
// folder is gone. It decides the same for every shell and never reads a
// clock or a file itself, so that its tests run on a clock of their own.
//
// - A change waits for the files to be quiet for kQuietTime, so that a save
//   in several writes is read once, whole.
// - The files the track on screen was read from are those stamped just
//   before the reload read them: a save that lands while a reload runs
//   differs from them and reads the files again.
// - A reload after a change that finds a file still being written (a lap
//   file short of records, a track file that ends early) reads the files
//   again at kHalfWrittenRechecks after it, whether or not a change is seen.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "session/status_text.h"
#include "session/track_stamps.h"

namespace virelap {

// The files' quiet time before a reload.
inline constexpr std::chrono::milliseconds kQuietTime{300};

// What the shell does after telling the policy something.
struct ReloadAdvice {
    // Reload the current track now, as a reload after a change; the shell
    // stamps the files just before, and tells Ended afterwards.
    bool ReloadNow = false;
    // Tell Tick at this time of the shell's clock (or later).
    std::optional<std::chrono::milliseconds> WakeAt;
    // A line for the status: that the folder is gone.
    std::optional<std::string> Status;
    // Of Ended: the reload found a file still being written, and the files
    // are read again at WakeAt.
    bool StillBeingWritten = false;
};

class ReloadPolicy {
  public:
    using Time = std::chrono::milliseconds;  // of the shell's monotonic clock

    // Every open and reload through the shell ends here: its kind, the path
    // as opened, whether it completed and whether it found a file still
    // being written (LooksHalfWritten); read: the stamps taken just before it
    // read the files; now: those as it ended, where the shell can tell them
    // at once (else its next look tells). A completed one makes read the
    // files of the track on screen.
    struct End {
        OpenKind Kind = OpenKind::Open;
        std::string Path;
        bool Completed = false;
        bool HalfWritten = false;
    };
    ReloadAdvice Ended(const End& end, const TrackStamps& read,
                       const std::optional<TrackStamps>& now, Time at);
    // The files as they are now.
    ReloadAdvice Observed(const TrackStamps& now, Time at);
    // The time now: a quiet time or a look again that is due.
    ReloadAdvice Tick(Time at);
    // The shell could not reload when advised (a box of another open is up):
    // it is advised again after the quiet time.
    ReloadAdvice Postponed(Time at);
    // File > Reload When Files Change. Off, nothing is advised; turned on,
    // the files as they are now are compared with those of the track on
    // screen.
    ReloadAdvice SetEnabled(bool on, const std::optional<TrackStamps>& now, Time at);

    bool Enabled() const { return enabled_; }
    // Whether a look again after a file still being written is due.
    bool RecheckPending() const;
    // The path of the track watched, once an open completed.
    const std::optional<std::string>& Path() const { return path_; }

  private:
    ReloadAdvice Advice(bool reloadNow = false) const;

    bool enabled_ = true;
    std::optional<std::string> path_;
    TrackStamps onScreen_;  // read by the last completed open or reload
    TrackStamps seen_;      // at the last look, or read by the last reload
    bool folderGone_ = false;
    std::optional<Time> quietUntil_;
    // The looks again after a file still being written: counted from the
    // reload that found it, and how many were made.
    std::optional<Time> recheckFrom_;
    size_t rechecksDone_ = 0;
    // Whether the reload last advised is a look again, and whether the one
    // postponed is.
    bool advisedRecheck_ = false;
    bool postponedRecheck_ = false;
};

}  // namespace virelap
