#include "app/track_opener.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSettings>
#include <QStringList>
#include <QTextCursor>
#include <QTime>
#include <algorithm>
#include <array>

#include "files/track_path.h"
#include "session/half_written.h"
#include "session/message_detail.h"
#include "session/zip_choice.h"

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
      watcher_([this] {
          if (const std::optional<TrackStamps> now = watcher_.Stamps()) {
              Follow(policy_.Observed(*now, Clock()));
          }
      }) {
    clock_.start();
    policy_.SetEnabled(QSettings().value(kReloadWhenFilesChangeKey, true).toBool(), std::nullopt,
                       Clock());
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, &window_, [this] { Follow(policy_.Tick(Clock())); });
}

std::chrono::milliseconds TrackOpener::Clock() const {
    return std::chrono::milliseconds(clock_.elapsed());
}

void TrackOpener::Follow(const ReloadAdvice& advice) {
    if (advice.Status) status_.Post(QString::fromStdString(*advice.Status));
    if (advice.WakeAt) {
        wake_.start(static_cast<int>(std::max<int64_t>((*advice.WakeAt - Clock()).count(), 0)));
    } else {
        wake_.stop();
    }
    if (advice.ReloadNow) ReloadAfterChange();
}

std::optional<OpenResult> TrackOpener::OpenWithDialog() {
    if (running_) return std::nullopt;
    const std::optional<std::string> chosen = dialogs_.ChooseTrackFile(&window_, StartFolder());
    if (!chosen) return std::nullopt;
    QSettings().setValue(kOpenFolderKey, QFileInfo(Decoded(*chosen)).absolutePath());
    return OpenPath(*chosen);
}

std::optional<OpenResult> TrackOpener::OpenPath(const std::string& path) {
    if (running_) return std::nullopt;
    const std::optional<std::string> chosen = ChooseInZip(path);
    if (!chosen) return std::nullopt;
    return Run(*chosen, OpenKind::Open);
}

std::optional<std::string> TrackOpener::ChooseInZip(const std::string& path) {
    const TrackChoice choice = ChoiceOfTracks(path);
    if (choice.Tracks.empty()) return choice.Path;
    return dialogs_.ChooseZipTrack(&window_, choice.Tracks);
}

std::optional<OpenResult> TrackOpener::Reload() {
    if (!CurrentPath()) return std::nullopt;
    return Run(*CurrentPath(), OpenKind::Reload);
}

void TrackOpener::ReloadAfterChange() {
    if (!CurrentPath()) return;
    // A box of another open is up; its command is not over yet.
    if (running_) {
        Follow(policy_.Postponed(Clock()));
        return;
    }
    Run(*CurrentPath(), OpenKind::ReloadAfterChange);
}

void TrackOpener::SetReloadWhenFilesChange(bool on) {
    Follow(policy_.SetEnabled(on, on ? watcher_.Stamps() : std::nullopt, Clock()));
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
    // The files as the open is about to read them, from one listing of the
    // folder that the open's lap-file lookup takes too: a save that lands
    // while it reads differs from these.
    const std::string absolute = Absolute(path);
    OpenOptions options;
    options.Progress = progress_;
    const TrackStamps read = StampFiles(absolute, options.Listing);
    std::optional<OpenResult> result =
        kind == OpenKind::Open ? session_.Open(path, options) : session_.Reload(options);
    if (result) {
        if (result->Completed()) Completed(*result, path, kind);
        Tell(*result, kind);
        status_.Post(OpenStatus(*result, kind, path, {Now()}));
        std::array<std::string, 1 + kLapFileCount> names;
        for (size_t i = 0; i < names.size(); ++i) names[i] = read.Files[i].Name;
        const ReloadPolicy::End end{kind, path, result->Completed(),
                                    LooksHalfWritten(*result, path)};
        Follow(policy_.Ended(end, read, StampFiles(absolute, names), Clock()));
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
