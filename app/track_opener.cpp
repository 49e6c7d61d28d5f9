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

ClockTime TimeOfDay() {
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
                         std::function<void(const SessionOutput&)> shown)
    : window_(window),
      session_(session),
      dialogs_(dialogs),
      log_(log),
      shown_(std::move(shown)),
      watcher_([this] {
          if (const std::optional<TrackStamps> now = watcher_.Stamps()) {
              Follow(session_.FilesObserved(*now, Clock()));
          }
      }) {
    clock_.start();
    session_.SetReloadWhenFilesChange(QSettings().value(kReloadWhenFilesChangeKey, true).toBool(),
                                      std::nullopt, Clock());
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, &window_,
                     [this] { Follow(session_.ReloadClock(Clock())); });
}

std::chrono::milliseconds TrackOpener::Clock() const {
    return std::chrono::milliseconds(clock_.elapsed());
}

void TrackOpener::Follow(const SessionOutput& output) {
    const ReloadAdvice advice = output.Reload;
    shown_(output);
    if (advice.WakeAt) {
        wake_.start(static_cast<int>(std::max<int64_t>((*advice.WakeAt - Clock()).count(), 0)));
    } else {
        wake_.stop();
    }
    if (advice.ReloadNow) ReloadAfterChange();
}

std::optional<OpenReport> TrackOpener::OpenWithDialog() {
    if (running_) return std::nullopt;
    const std::optional<std::string> chosen = dialogs_.ChooseTrackFile(&window_, StartFolder());
    if (!chosen) return std::nullopt;
    QSettings().setValue(kOpenFolderKey, QFileInfo(Decoded(*chosen)).absolutePath());
    return OpenPath(*chosen);
}

std::optional<OpenReport> TrackOpener::OpenPath(const std::string& path) {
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

std::optional<OpenReport> TrackOpener::Reload() {
    if (!CurrentPath()) return std::nullopt;
    return Run(*CurrentPath(), OpenKind::Reload);
}

void TrackOpener::ReloadAfterChange() {
    if (!CurrentPath()) return;
    // A box of another open is up; its command is not over yet.
    if (running_) {
        Follow(session_.ReloadPostponed(Clock()));
        return;
    }
    Run(*CurrentPath(), OpenKind::ReloadAfterChange);
}

void TrackOpener::SetReloadWhenFilesChange(bool on) {
    Follow(session_.SetReloadWhenFilesChange(on, on ? watcher_.Stamps() : std::nullopt, Clock()));
    QSettings().setValue(kReloadWhenFilesChangeKey, on);
}

QString TrackOpener::StartFolder() const {
    if (CurrentPath()) return QFileInfo(Decoded(*CurrentPath())).absolutePath();
    return QSettings().value(kOpenFolderKey).toString();
}

std::optional<OpenReport> TrackOpener::Run(const std::string& path, OpenKind kind) {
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
    const SessionOutput& output = kind == OpenKind::Open
                                      ? session_.Open(path, options, TimeOfDay())
                                      : session_.Reload(kind, TimeOfDay(), options);
    std::optional<OpenReport> report = output.Opened;
    if (report) {
        if (report->Completed) recent_.Add(Decoded(path));
        shown_(output);
        Tell(*report);
        // The same files as the open ended (and its box, if any, went): the
        // folder is listed once per open.
        std::array<std::string, 1 + kLapFileCount> names;
        for (size_t i = 0; i < names.size(); ++i) names[i] = read.Files[i].Name;
        const TrackStamps atEnd = StampFiles(absolute, names);
        if (report->Completed) watcher_.Watch(absolute, atEnd);
        Follow(session_.OpenEnded(read, atEnd, Clock()));
    }
    running_ = false;
    return report;
}

// The log, then the box: the box shows over the log as the open left it.
void TrackOpener::Tell(const OpenReport& report) {
    AppendLog(log_, report.Log);
    if (!report.Box) return;
    if (report.Box->Beep) dialogs_.Beep();
    dialogs_.ShowError(&window_, QString::fromStdString(report.Box->Text),
                       Decoded(report.Box->Details));
}

}  // namespace virelap
