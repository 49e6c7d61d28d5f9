#include "app/track_opener.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSettings>
#include <QStringList>
#include <QTextCursor>
#include <QTime>
#include <algorithm>

#include "files/track_path.h"
#include "session/half_written.h"
#include "session/message_detail.h"

namespace virelap {

namespace {

constexpr const char* kOpenFolderKey = "openFolder";
constexpr const char* kReloadWhenFilesChangeKey = "reloadWhenFilesChange";

QString Decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string Absolute(const std::string& path) {
    return QFile::encodeName(QFileInfo(Decoded(path)).absoluteFilePath()).toStdString();
}

ClockTime Now() {
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}

// Each line goes below the last, so the log's first, empty line stays first.
void AppendLog(QPlainTextEdit& log, const LogLines& lines) {
    QScrollBar* bar = log.verticalScrollBar();
    const bool followsEnd = bar->value() == bar->maximum();
    QTextCursor end(log.document());
    for (const std::string& line : lines) {
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(QString::fromStdString(line));
    }
    if (followsEnd) bar->setValue(bar->maximum());
}

}  // namespace

TrackOpener::TrackOpener(QWidget& window, Session& session, Dialogs& dialogs, QPlainTextEdit& log,
                         StatusLine& status)
    : window_(window),
      session_(session),
      dialogs_(dialogs),
      log_(log),
      status_(status),
      baseTitle_(window.windowTitle()),
      watcher_([this] { ReloadAfterChange(); },
               [this] {
                   status_.Post(Decoded(FileNamePart(*CurrentPath())) +
                                ": the folder is gone; the view keeps the track as it was");
               }) {
    watcher_.SetEnabled(QSettings().value(kReloadWhenFilesChangeKey, true).toBool());
    recheck_.setSingleShot(true);
    recheck_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&recheck_, &QTimer::timeout, &window_, [this] { Recheck(); });
}

std::optional<OpenResult> TrackOpener::OpenWithDialog() {
    if (running_) return std::nullopt;
    const std::optional<std::string> chosen = dialogs_.ChooseTrackFile(&window_, StartFolder());
    if (!chosen) return std::nullopt;
    QSettings().setValue(kOpenFolderKey, QFileInfo(Decoded(*chosen)).absolutePath());
    return Run(*chosen, OpenKind::Open);
}

std::optional<OpenResult> TrackOpener::OpenPath(const std::string& path) {
    return Run(path, OpenKind::Open);
}

std::optional<OpenResult> TrackOpener::Reload() {
    if (!CurrentPath()) return std::nullopt;
    return Run(*CurrentPath(), OpenKind::Reload);
}

void TrackOpener::ReloadAfterChange() {
    if (!CurrentPath()) return;
    // A box of another open is up; its command is not over yet.
    if (running_) {
        watcher_.Postpone();
        return;
    }
    Run(*CurrentPath(), OpenKind::ReloadAfterChange);
}

void TrackOpener::Recheck() {
    if (!CurrentPath() || !watcher_.Enabled()) return;
    if (running_) {
        // A box of another open is up: look again once it is gone.
        recheck_.start(TrackWatcher::kQuietMilliseconds);
        return;
    }
    ++rechecksDone_;
    rechecking_ = true;
    Run(*CurrentPath(), OpenKind::ReloadAfterChange);
    rechecking_ = false;
}

void TrackOpener::ScheduleRecheck(const OpenResult& result, const std::string& path) {
    if (!LooksHalfWritten(result, path)) {
        recheck_.stop();
        return;
    }
    // A new finding starts the looks again; a look that finds the same goes on.
    if (!rechecking_) {
        sinceHalfWritten_.start();
        rechecksDone_ = 0;
    }
    if (rechecksDone_ >= kHalfWrittenRechecks.size()) return;
    const auto due = kHalfWrittenRechecks[rechecksDone_].count() - sinceHalfWritten_.elapsed();
    recheck_.start(static_cast<int>(std::max<int64_t>(due, 0)));
}

void TrackOpener::SetReloadWhenFilesChange(bool on) {
    if (!on) recheck_.stop();
    watcher_.SetEnabled(on);
    QSettings().setValue(kReloadWhenFilesChangeKey, on);
}

QString TrackOpener::StartFolder() const {
    if (CurrentPath()) return QFileInfo(Decoded(*CurrentPath())).absolutePath();
    return QSettings().value(kOpenFolderKey).toString();
}

std::optional<OpenResult> TrackOpener::Run(const std::string& path, OpenKind kind) {
    // An open started from inside another's box would read over it.
    if (running_) return std::nullopt;
    running_ = true;
    // What a reload after a change finds, another open or reload supersedes.
    if (kind != OpenKind::ReloadAfterChange) recheck_.stop();
    OpenOptions options;
    options.Progress = progress_;
    std::optional<OpenResult> result =
        kind == OpenKind::Open ? session_.Open(path, options) : session_.Reload(options);
    if (result) {
        if (result->Completed()) Completed(*result, path, kind);
        Tell(*result, kind);
        status_.Post(OpenStatus(*result, kind, path, {Now()}));
        if (kind == OpenKind::ReloadAfterChange) ScheduleRecheck(*result, path);
    }
    running_ = false;
    return result;
}

// The log, then the box: the box shows over the log as the open left it. An
// open with nobody waiting for it, the reload after a change on disk, shows
// no box and no beep; the status line says how it ended.
void TrackOpener::Tell(const OpenResult& result, OpenKind kind) {
    AppendLog(log_, result.Log);
    if (!result.Message || kind == OpenKind::ReloadAfterChange) return;
    if (result.Message->beep) dialogs_.Beep();
    dialogs_.ShowError(&window_, QString::fromStdString(result.Message->text),
                       Decoded(InformativeText(*result.Message)));
}

void TrackOpener::Completed(const OpenResult& result, const std::string& path, OpenKind kind) {
    window_.setWindowTitle(Decoded(FileNamePart(path)) + " - " + baseTitle_);
    recent_.Add(Decoded(path));

    watcher_.Watch(Absolute(path));
    if (completed_) completed_(result, kind != OpenKind::Open);
}

}  // namespace virelap
