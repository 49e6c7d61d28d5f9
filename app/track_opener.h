// Every way of opening a track in the window: File > Open, a path from the
// command line, a drop or Open Recent, File > Reload and the automatic
// reload after a change on disk. All run the session's one open and show what
// it returns: the log lines in Memo1, the box (with its beep) unless nobody
// waits for it, and the status line. A completed open names the track in the
// title, joins the recent tracks and sets the files watched. When to reload
// by itself the session's reload policy decides (session/reload_policy.h):
// this feeds it the stamps of the files and the time, and does what it says.
#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/dialogs.h"
#include "app/recent_tracks.h"
#include "app/status_line.h"
#include "app/track_watcher.h"
#include "session/reload_policy.h"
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
    // bytes): the same log, messages and boxes, and the same choice of a
    // track of a zip.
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
    bool ReloadWhenFilesChange() const { return policy_.Enabled(); }

    // The path of the last completed open, as it was given.
    const std::optional<std::string>& CurrentPath() const { return session_.CurrentPath(); }
    RecentTracks& Recent() { return recent_; }
    const TrackWatcher& Watcher() const { return watcher_; }

    // Whether the files are to be read again after one still being written.
    bool RecheckPending() const { return policy_.RecheckPending(); }

  private:
    // A zip of several tracks asks which to open: the path to open, or
    // nothing when the user cancels.
    std::optional<std::string> ChooseInZip(const std::string& path);
    std::optional<OpenResult> Run(const std::string& path, OpenKind kind);
    // Does what the policy advised.
    void Follow(const ReloadAdvice& advice);
    std::chrono::milliseconds Clock() const;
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
    ReloadPolicy policy_;
    QElapsedTimer clock_;  // the policy's
    QTimer wake_;          // when the policy is to be told the time
    bool running_ = false;
    std::function<void(const OpenResult&, bool reload)> completed_;
    BuildProgressSink progress_;
};

}  // namespace virelap
