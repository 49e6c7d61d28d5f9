// The track on screen and every way of opening one: File > Open, a path from
// the command line, a drop or Open Recent, File > Reload and the automatic
// reload after a change on disk. All go through the one open command. A
// completed open names the track in the title, joins the recent tracks and
// sets the files watched; the status line says how each open ended and, after
// a completed one, what the track check found.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/form_port.h"
#include "app/recent_tracks.h"
#include "app/status_line.h"
#include "app/track_watcher.h"
#include "geometry/track_check.h"
#include "session/open_command.h"
#include "session/state.h"

namespace virelap {

class TrackSession {
  public:
    TrackSession(QWidget& window, State& state, FormPort& port, StatusLine& status);

    // File > Open: the dialog starts in the current track's folder, or else in
    // the folder last chosen.
    OpenOutcome OpenWithDialog();
    // Opens path as if the dialog had answered it (path in the file system's
    // bytes): the same log, messages and boxes.
    OpenOutcome OpenPath(const std::string& path);
    // Opens the current track again. The camera and its target stay; follow
    // keeps its point where the new track has it. Without a current track,
    // nothing happens.
    OpenOutcome Reload();

    // Runs after each completed open with the track check of the tables as
    // read, the check of virelap-dump --check with its default tolerances.
    void OnTrackChecked(std::function<void(const TrackCheck&)> checked) {
        checked_ = std::move(checked);
    }
    // Called after every completed open, once the view is placed; reload when
    // it opened the current track again.
    void SetCompletedHook(std::function<void(bool reload)> hook) { completed_ = std::move(hook); }

    // File > Reload When Files Change.
    void SetReloadWhenFilesChange(bool on);
    bool ReloadWhenFilesChange() const { return watcher_.Enabled(); }

    // The path of the last completed open, as it was given.
    const std::optional<std::string>& CurrentPath() const { return current_; }
    RecentTracks& Recent() { return recent_; }
    const TrackWatcher& Watcher() const { return watcher_; }

  private:
    enum class Kind { Open, Reload, ReloadAfterChange };

    OpenOutcome Run(std::optional<std::string> path, Kind kind);
    void Completed(const std::string& path, Kind kind);
    void Ended(const std::string& path, Kind kind, const std::string& message,
               const std::optional<std::string>& file);
    void ReloadAfterChange();
    QString StartFolder() const;

    QWidget& window_;
    State& state_;
    FormPort& port_;
    StatusLine& status_;
    const QString baseTitle_;
    std::optional<std::string> current_;
    RecentTracks recent_;
    TrackWatcher watcher_;
    bool running_ = false;
    std::optional<TrackCheck> check_;  // of the open running or last run
    std::function<void(const TrackCheck&)> checked_;
    std::function<void(bool reload)> completed_;
};

}  // namespace virelap
