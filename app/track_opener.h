// Every way of opening a track in the window: File > Open, a path from the
// command line, a drop or Open Recent, File > Reload and the automatic
// reload after a change on disk. All run the session's one open and show what
// it returns: the log lines in Memo1, the box (with its beep) unless nobody
// waits for it, and the status line. A completed open names the track in the
// title, joins the recent tracks and sets the files watched. A reload after a
// change that finds a file still being written reads the files again 1 s and
// 3 s later (session/half_written.h).
#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/dialogs.h"
#include "app/recent_tracks.h"
#include "app/status_line.h"
#include "app/track_watcher.h"
#include "session/session.h"

namespace virelap {

class TrackOpener {
  public:
    TrackOpener(QWidget& window, Session& session, Dialogs& dialogs, QPlainTextEdit& log,
                StatusLine& status);

    // File > Open: the dialog starts in the current track's folder, or else in
    // the folder last chosen. Nothing when the user cancels.
    std::optional<OpenResult> OpenWithDialog();
    // Opens path as if the dialog had answered it (path in the file system's
    // bytes): the same log, messages and boxes.
    std::optional<OpenResult> OpenPath(const std::string& path);
    // Opens the current track again. The camera and its target stay; follow
    // keeps its point and the readout its pin where the new track has them.
    // Without a current track, nothing happens.
    std::optional<OpenResult> Reload();

    // Runs after each completed open, reload when it opened the current
    // track again, before the window draws it.
    void OnCompleted(std::function<void(const OpenResult&, bool reload)> completed) {
        completed_ = std::move(completed);
    }
    // Told as the build walks; for the progress bar.
    void OnProgress(BuildProgressSink progress) { progress_ = std::move(progress); }

    // File > Reload When Files Change.
    void SetReloadWhenFilesChange(bool on);
    bool ReloadWhenFilesChange() const { return watcher_.Enabled(); }

    // The path of the last completed open, as it was given.
    const std::optional<std::string>& CurrentPath() const { return session_.CurrentPath(); }
    RecentTracks& Recent() { return recent_; }
    const TrackWatcher& Watcher() const { return watcher_; }

    // Whether the files are to be read again after one still being written.
    bool RecheckPending() const { return recheck_.isActive(); }

  private:
    std::optional<OpenResult> Run(const std::string& path, OpenKind kind);
    // After a reload after a change: the next look at a file still being
    // written, or none.
    void ScheduleRecheck(const OpenResult& result, const std::string& path);
    void Recheck();
    void Tell(const OpenResult& result, OpenKind kind);
    void Completed(const OpenResult& result, const std::string& path, OpenKind kind);
    void ReloadAfterChange();
    QString StartFolder() const;

    QWidget& window_;
    Session& session_;
    Dialogs& dialogs_;
    QPlainTextEdit& log_;
    StatusLine& status_;
    const QString baseTitle_;
    RecentTracks recent_;
    TrackWatcher watcher_;
    bool running_ = false;
    QTimer recheck_;
    QElapsedTimer sinceHalfWritten_;  // from the reload that first found it
    size_t rechecksDone_ = 0;
    bool rechecking_ = false;
    std::function<void(const OpenResult&, bool reload)> completed_;
    BuildProgressSink progress_;
};

}  // namespace virelap
