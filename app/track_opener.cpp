#include "app/track_opener.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSettings>
#include <QTextCursor>

#include "files/track_path.h"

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

// What an error box shows below a text that names no file: the file's name
// and folder, from the file system's own bytes as the file dialog shows them.
QString FileInformativeText(const std::string& path) {
    return "File: " + Decoded(FileNamePart(path)) + "\nFolder: " + Decoded(FolderPart(path));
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

void TrackOpener::SetReloadWhenFilesChange(bool on) {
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
    OpenOptions options;
    options.Progress = progress_;
    std::optional<OpenResult> result =
        kind == OpenKind::Open ? session_.Open(path, options) : session_.Reload(options);
    if (result) {
        if (result->Completed()) Completed(*result, path, kind);
        Tell(*result, kind);
        status_.Post(QString::fromStdString(OpenStatusText(*result, kind, path)));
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
    dialogs_.ShowError(
        &window_, QString::fromStdString(result.Message->text),
        result.Message->file ? FileInformativeText(*result.Message->file) : QString());
}

void TrackOpener::Completed(const OpenResult& result, const std::string& path, OpenKind kind) {
    window_.setWindowTitle(Decoded(FileNamePart(path)) + " - " + baseTitle_);
    recent_.Add(Decoded(path));

    watcher_.Watch(Absolute(path));
    if (completed_) completed_(result, kind != OpenKind::Open);
}

}  // namespace virelap
