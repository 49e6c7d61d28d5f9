/*
 * Runs each open and reload of a track through Run, which wraps the window's port in a RoutedPort,
 * calls OpenTrack and acts on the outcome: Completed for success, Ended for a failure, and no
 * message for a cancel. current_ is set in Completed alone, so an open that fails leaves the
 * title, the recent tracks and the current path as they were. running_ turns away an open started
 * during another, and check_ carries the table check from the callback inside OpenTrack to the
 * status text.
 */
#include "app/track_session.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "app/routed_port.h"
#include "app/track_check_status.h"
#include "files/track_path.h"
#include "session/check_as_read.h"

namespace virelap {

namespace {

constexpr const char* kOpenFolderKey = "openFolder";
constexpr const char* kReloadWhenFilesChangeKey = "reloadWhenFilesChange";

QString Decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// A relative path is resolved against the working directory at the time of the call; symbolic
// links stay in the path.
std::string Absolute(const std::string& path) {
    return QFile::encodeName(QFileInfo(Decoded(path)).absoluteFilePath()).toStdString();
}

QString NameOf(const std::string& path) {
    return Decoded(FileNamePart(path));
}

// What a reload keeps of the view.
struct KeptView {
    // Copies the values, so it must be built before OpenTrack works on the state.
    explicit KeptView(const State& state)
        : camera(state.scene.GLCamera1.Position),
          target(state.scene.GLDummyCube1.Position),
          followIndex(state.FollowIndex) {}

    void Restore(State& state) const {
        state.scene.GLDummyCube1.MoveTo(target.X, target.Y, target.Z);
        state.scene.GLCamera1.MoveTo(camera.X, camera.Y, camera.Z);
        // The new track may be shorter. With FollowLast at 400, a kept index of 399 comes back,
        // while 400 or 500 leaves the index as the open set it.
        if (followIndex < state.FollowLast) state.FollowIndex = followIndex;
    }

    TCoordinates camera;
    TCoordinates target;
    int32_t followIndex;
};

// The frames the build renders show the camera where an open puts it; a
// reload puts it back afterwards, so those frames are not drawn.
class HeldFrames {
  public:
    explicit HeldFrames(Scene& scene) : scene_(scene), hook_(std::move(scene.RenderHook)) {
        // A moved-from std::function may still hold a target, so the hook is cleared explicitly.
        scene_.RenderHook = nullptr;
    }
    // Runs however the scope is left, and replaces any hook set in the meantime.
    ~HeldFrames() { scene_.RenderHook = std::move(hook_); }
    HeldFrames(const HeldFrames&) = delete;
    HeldFrames& operator=(const HeldFrames&) = delete;

  private:
    Scene& scene_;
    std::function<void()> hook_;
};

}  // namespace

// baseTitle_ is read before any open changes the title, so each later title is built from the
// plain one and track names do not pile up.
TrackSession::TrackSession(QWidget& window, State& state, FormPort& port, StatusLine& status)
    : window_(window),
      state_(state),
      port_(port),
      status_(status),
      baseTitle_(window.windowTitle()),
      watcher_([this] { ReloadAfterChange(); },
               [this] {
                   // Completed sets current_ before it calls Watch, so a watched track has a name
                   // here.
                   status_.Post(NameOf(*current_) +
                                ": the folder is gone; the view keeps the track as it was");
               }) {
    watcher_.SetEnabled(QSettings().value(kReloadWhenFilesChangeKey, true).toBool());
}

OpenOutcome TrackSession::OpenWithDialog() {
    port_.SetStartFolder(StartFolder());
    return Run(std::nullopt, Kind::Open);
}

OpenOutcome TrackSession::OpenPath(const std::string& path) {
    return Run(path, Kind::Open);
}

OpenOutcome TrackSession::Reload() {
    if (!current_) return OpenOutcome::Cancelled;
    return Run(current_, Kind::Reload);
}

void TrackSession::ReloadAfterChange() {
    if (!current_) return;
    // A box of another open is up; its command is not over yet.
    if (running_) {
        watcher_.Postpone();
        return;
    }
    Run(current_, Kind::ReloadAfterChange);
}

void TrackSession::SetReloadWhenFilesChange(bool on) {
    watcher_.SetEnabled(on);
    QSettings().setValue(kReloadWhenFilesChangeKey, on);
}

// Gives an empty string when there is neither a current track nor a stored folder.
QString TrackSession::StartFolder() const {
    if (current_) return QFileInfo(Decoded(*current_)).absolutePath();
    return QSettings().value(kOpenFolderKey).toString();
}

// An empty path means that the dialog is to supply one; the reloads pass current_, which their
// callers have checked.
OpenOutcome TrackSession::Run(std::optional<std::string> path, Kind kind) {
    // An open started from inside another's box would read over it.
    if (running_) return OpenOutcome::Cancelled;
    running_ = true;
    const bool reload = kind != Kind::Open;
    const KeptView kept(state_);
    const bool fromDialog = !path;
    RoutedPort port(
        port_, std::move(path),
        kind == Kind::ReloadAfterChange ? MessageRoute::StatusLineOnly : MessageRoute::Boxes);
    OpenOutcome outcome;
    {
        // Only a reload holds the hook. The block ends before RenderNow below, which needs the
        // hook back for the restored view to be drawn.
        std::optional<HeldFrames> held;
        if (reload) held.emplace(state_.scene);
        // Without this, an open that never reaches its check would leave the result of an earlier
        // track behind.
        check_.reset();
        outcome = OpenTrack(state_, port,
                            [this](const State& read) { check_ = CheckTablesAsRead(read); });
    }
    // From here another open is accepted again, including one started by the hooks that Completed
    // calls.
    running_ = false;
    // A folder chosen in the dialog is remembered even when the open then fails; paths given by
    // the caller do not change it.
    if (fromDialog && port.Chosen()) {
        QSettings().setValue(kOpenFolderKey, QFileInfo(Decoded(*port.Chosen())).absolutePath());
    }
    if (outcome == OpenOutcome::Completed) {
        if (reload) {
            // The view is put back before Completed runs, so the completed hook finds the camera
            // in its final place.
            kept.Restore(state_);
            state_.scene.RenderNow();
        }
        Completed(*port.Chosen(), kind);
    } else if (outcome != OpenOutcome::Cancelled) {
        Ended(*port.Chosen(), kind, port.Message(), port.MessageFile());
    }
    return outcome;
}

void TrackSession::Completed(const std::string& path, Kind kind) {
    current_ = path;
    const QString name = NameOf(path);
    window_.setWindowTitle(name + " - " + baseTitle_);
    recent_.Add(Decoded(path));

    // The watcher gets an absolute path, while current_ keeps the path as it was given.
    watcher_.Watch(Absolute(path));

    // The record count is that of the first lap file alone.
    QString text = QString("%1 %2: %3 segments, %4 records")
                       .arg(kind == Kind::Open ? "Opened" : "Reloaded", name)
                       .arg(state_.track->Tables.TrkHeader.SegmentCount)
                       .arg(state_.track->LapFiles[0].RecordCount);
    if (check_) {
        text += QString::fromUtf8(" \u00b7 ") + TrackCheckStatus(*check_);
        // Runs before the status line is posted, and completed_ runs after it.
        if (checked_) checked_(*check_);
    }
    status_.Post(text);
    if (completed_) completed_(kind != Kind::Open);
}

void TrackSession::Ended(const std::string& path, Kind kind, const std::string& message,
                         const std::optional<std::string>& file) {
    // A message about one of the lap files says which; the track's own needs
    // no second name.
    const QString about = file && *file != path ? NameOf(*file) + ": " : QString();
    // All four values go in through one arg call, so a percent sign and digit inside a file name
    // or message is not taken for a marker.
    const QString text = QString("%1 not %2: %3%4")
                             .arg(NameOf(path), kind == Kind::Open ? "opened" : "reloaded", about,
                                  QString::fromStdString(message));
    status_.Post(kind == Kind::Open ? text : text + " (the view keeps the track as it was)");
}

}  // namespace virelap
