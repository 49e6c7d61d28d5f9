// Every way of opening a track in the window: File > Open, a path from the
// command line, a drop or Open Recent, File > Reload and the automatic
// reload after a change on disk. All run the session's one open and show what
// it returns: the log lines in Memo1 and the box (with its beep) that the
// session asks for; the window shows the rest of the output. A completed open
// joins the recent tracks and sets the files watched. When to reload by
// itself the session's reload policy decides (session/reload_policy.h): this
// feeds it the stamps of the files and the time, and does what it says.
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
#include "app/track_watcher.h"
#include "session/session.h"

namespace virelap {

class TrackOpener {
  public:
    // shown gets what the session returned after each open, reload and
    // notice of the watch, before any box shows.
    TrackOpener(QWidget& window, Session& session, Dialogs& dialogs, QPlainTextEdit& log,
                std::function<void(const SessionOutput&)> shown);

    // File > Open: the dialog starts in the current track's folder, or else in
    // the folder last chosen. Nothing when the user cancels.
    std::optional<OpenReport> OpenWithDialog();
    // Opens path as if the dialog had answered it (path in the file system's
    // bytes): the same log, messages and boxes, and the same choice of a
    // track of a zip.
    std::optional<OpenReport> OpenPath(const std::string& path);
    // Opens the current track again. The camera and its target stay; follow
    // keeps its point and the readout its pin where the new track has them.
    // Without a current track, nothing happens.
    std::optional<OpenReport> Reload();

    // Told as the build walks; for the progress bar.
    void OnProgress(BuildProgressSink progress) { progress_ = std::move(progress); }

    // File > Reload When Files Change.
    void SetReloadWhenFilesChange(bool on);
    bool ReloadWhenFilesChange() const { return session_.ReloadWhenFilesChange(); }

    // The path of the last completed open, as it was given.
    const std::optional<std::string>& CurrentPath() const { return session_.CurrentPath(); }
    RecentTracks& Recent() { return recent_; }
    const TrackWatcher& Watcher() const { return watcher_; }

    // Whether the files are to be read again after one still being written.
    bool RecheckPending() const { return session_.RecheckPending(); }

  private:
    // A zip of several tracks asks which to open: the path to open, or
    // nothing when the user cancels.
    std::optional<std::string> ChooseInZip(const std::string& path);
    std::optional<OpenReport> Run(const std::string& path, OpenKind kind);
    // Shows the output and does what the policy advised in it.
    void Follow(const SessionOutput& output);
    std::chrono::milliseconds Clock() const;
    void Tell(const OpenReport& report);
    void ReloadAfterChange();
    QString StartFolder() const;

    QWidget& window_;
    Session& session_;
    Dialogs& dialogs_;
    QPlainTextEdit& log_;
    std::function<void(const SessionOutput&)> shown_;
    RecentTracks recent_;
    TrackWatcher watcher_;
    QElapsedTimer clock_;  // the policy's
    QTimer wake_;          // when the policy is to be told the time
    bool running_ = false;
    BuildProgressSink progress_;
};

}  // namespace virelap
