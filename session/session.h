// One viewer's session, as every shell drives it. A shell hands in its
// inputs as plain data (a view event, a command, an open, a reload, a follow
// tick, the time) and gets back one value, SessionOutput, holding all it
// shows; it renders that and decides nothing of its own. The state, the
// view's controller, follow's line and ticks, the rows of the joins and of
// the changes and the profiles' table live here and nowhere else. Nothing
// here draws, asks or speaks to the user.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/go_to.h"
#include "session/input_digest.h"
#include "session/open_command.h"
#include "session/profile_axis.h"
#include "session/profile_table.h"
#include "session/session_output.h"
#include "session/state.h"
#include "session/status_text.h"
#include "session/view_controller.h"
#include "session/wheel_direction.h"
#include "viewer/follow_ticks.h"

namespace virelap {

// How long the view rings the place Go To or a chosen row framed, seconds.
inline constexpr double kFrameMarkSeconds = 2.0;

class SessionInspector;

class Session {
  public:
    // title: the program's name in the title, before any track and after its
    // name ("HARBOUR.TRK - Virelap"). The state has the line pools, as the
    // window has it after its creation handler.
    explicit Session(std::string title = "Virelap");
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // What the shell shows now.
    const SessionOutput& Output() const { return output_; }

    // Opens path (as chosen: the file system's bytes). A completed open makes
    // it the current track and lets the pin go. at: the local time, for what
    // a reload says.
    const SessionOutput& Open(const std::string& path, const OpenOptions& options = {},
                              ClockTime at = {});
    // Opens the current track again (kind Reload or ReloadAfterChange): the
    // camera and its target stay, follow keeps its point and the readout its
    // pin where the new track still has them; a completed reload lists the
    // files that changed. Nothing happens without a current track (no
    // Opened in the output).
    const SessionOutput& Reload(OpenKind kind, ClockTime at, const OpenOptions& options = {});
    // File > Forget Previous Version: no lines under the current ones, no
    // changes marked, until the next reload.
    const SessionOutput& ForgetPreviousVersion();
    // A shell's own word in the status line (a file the browser cannot read).
    const SessionOutput& Post(const std::string& text);

    // Whether a file of this name is offered as a track (.TRK or .DAT).
    static bool IsTrackFile(const std::string& name);
    // The reload policy (session/reload_policy.h), fed by the shell's watch
    // and clock; Reload in the output says what to do. OpenEnded follows
    // every open and reload: the stamps of the files as it was about to read
    // them and as it ended.
    const SessionOutput& OpenEnded(const TrackStamps& read, const std::optional<TrackStamps>& now,
                                   ReloadPolicy::Time at);
    const SessionOutput& FilesObserved(const TrackStamps& now, ReloadPolicy::Time at);
    const SessionOutput& ReloadClock(ReloadPolicy::Time at);
    const SessionOutput& ReloadPostponed(ReloadPolicy::Time at);
    // File > Reload When Files Change.
    const SessionOutput& SetReloadWhenFilesChange(bool on, const std::optional<TrackStamps>& now,
                                                  ReloadPolicy::Time at);
    bool ReloadWhenFilesChange() const { return policy_.Enabled(); }
    bool RecheckPending() const { return policy_.RecheckPending(); }

    // The path of the last completed open, as it was given.
    const std::optional<std::string>& CurrentPath() const { return current_; }
    // The current track's name without its extension ("HARBOUR"), for the
    // names of exports; empty without a track.
    std::string TrackStem() const;
    // The files the track on screen was read from: what no output may replace.
    std::vector<std::string> InputPaths() const;
    // Why nothing may be written to path, or nothing.
    std::optional<std::string> OutputRefusal(const std::string& path) const;
    // Writes bytes to path, never over the files of the track on screen.
    OutputStatus WriteOutput(const std::string& path, std::string_view bytes) const;
    OutputStatus WriteOutput(const std::string& path, const ContentWriter& write) const;

    // The view's size in its pixels, for the projection; 800 x 600 until told.
    const SessionOutput& Resize(ViewportSize size);
    ViewportSize ViewSize() const { return view_.Size(); }
    // The mouse and the keys over the view (session/view_controller.h).
    const SessionOutput& Press(const PointerEvent& event);
    const SessionOutput& Move(const PointerEvent& event);
    const SessionOutput& Release(const PointerEvent& event);
    const SessionOutput& DoubleClick(const PointerEvent& event);
    const SessionOutput& Leave();
    const SessionOutput& Wheel(int32_t delta, std::optional<PixelPoint> at = std::nullopt);
    const SessionOutput& Key(ViewKey key);
    // View > Zoom to Cursor.
    void SetZoomToCursor(bool on) { view_.SetZoomToCursor(on); }
    // View > Whole Track After Open: an open (not a reload) ends looking
    // straight down on the whole track instead of at the start view.
    void SetWholeTrackAfterOpen(bool on) { wholeTrackAfterOpen_ = on; }
    bool WholeTrackAfterOpen() const { return wholeTrackAfterOpen_; }
    bool ZoomToCursor() const { return view_.ZoomToCursor(); }
    // View > Reverse Wheel: the view's and the profiles' wheel both ways round.
    void SetReverseWheel(bool on) {
        wheel_ = on ? WheelDirection::AwayZoomsIn : WheelDirection::AwayZoomsOut;
    }
    bool ReverseWheel() const { return wheel_ == WheelDirection::AwayZoomsIn; }
    WheelDirection Wheeling() const { return wheel_; }

    // The Show groups.
    const SessionOutput& SetShown(ShowGroup group, bool shown);
    bool Shows(ShowGroup group) const;

    // The View menu: Top, Along the Lap, Side, Back to Start.
    const SessionOutput& WholeTrack();
    const SessionOutput& AlongTheLap();
    const SessionOutput& SideView();
    const SessionOutput& BackToStart();
    // The camera turned about its target (degrees) and its distance scaled.
    const SessionOutput& TurnCamera(float pitch, float turn);
    const SessionOutput& ScaleDistance(float ratio);
    // Edit > Go To...: GoToRefusal says why the place cannot be framed.
    const SessionOutput& GoTo(GoToKind kind, double value);
    // A row of the open joins or of the changes chosen: the view frames it.
    // Nothing moves for a row past the list or without a place to show.
    const SessionOutput& FrameJoin(size_t row);
    const SessionOutput& FrameChange(size_t row);
    const SessionOutput& FrameLineFinding(size_t row);
    // A lap file judged by the lap line check, or left out (Pit.LP leaves the
    // racing surfaces by design on many tracks): the track on screen is
    // checked again, and so is every track opened after.
    const SessionOutput& SetLineJudged(int32_t file, bool judged);
    // A click in the profiles: the target to the centre line there.
    const SessionOutput& MoveTargetTo(double metres);
    // The mouse over the profiles (session/profile_axis.h), in a plot's
    // pixels: the left button pressed, moved over a plot plotWidth pixels
    // wide (ProfileRangeMoved once it drags), let go (ProfileClicked when it
    // never dragged); the wheel about a distance, metres, the way the view
    // zooms (Reverse Wheel).
    const SessionOutput& ProfilePress(double x, double y);
    const SessionOutput& ProfileMove(double x, double y, double plotWidth);
    const SessionOutput& ProfileRelease();
    const SessionOutput& ProfileWheel(double anchorMetres, int32_t delta);

    // The chosen row of the Lap Lines List, the line Follow rides.
    const SessionOutput& SetFollowLine(int32_t line);
    int32_t FollowLine() const { return followLine_; }
    // "Follow": starts or stops the ride. now: seconds of a monotonic clock.
    const SessionOutput& ToggleFollow(double now);
    // The follow timer's poll: moves the ride on when its tick is due
    // (FollowStepped).
    const SessionOutput& FollowTick(double now);
    // The shell's clock while MarkShown: the ring on the place last framed
    // stays kFrameMarkSeconds from the first tick after the framing.
    const SessionOutput& ClockTick(double now);
    // The ride's next point, due or not.
    const SessionOutput& FollowStep();
    // The least time between two ticks, seconds.
    double FollowInterval() const { return state_->followClock.MinDeltaTime; }

    // The profiles of the track on screen, made once per open; making them
    // fits the profiles' axes to them, as Output() then shows.
    const ProfileTable& Profile();
    // The previous version's curves where its lines moved; nothing without
    // a previous version.
    std::optional<PreviousCurves> PreviousVersionCurves() const;

    // What the renderer draws, and how the view is turned.
    const Scene& DrawnScene() const { return state_->scene; }
    ViewOrientation& Orientation() { return view_.Orientation(); }
    // Stops follow and lets the line pools go, as the window closes.
    const SessionOutput& Close();

  private:
    friend class SessionInspector;

    const SessionOutput& Opened(OpenResult result, OpenKind kind, const std::string& path,
                                ClockTime at);
    const SessionOutput& Viewed(const ViewResponse& response);
    const SessionOutput& Refreshed();
    // The profiles' distance axis moved, or not, by an input to it.
    const SessionOutput& ProfileAxisMoved(double from, double to);
    // Starts the output of a new input.
    void Begin();
    const SessionOutput& Advised(const ReloadAdvice& advice);
    // The view framed a place: the ring goes on the camera's target.
    void MarkFramed();
    void RefreshJoins();
    void RefreshChanges();
    void RefreshLines();
    // The shell's open options, with the session's own for the lap line check.
    OpenOptions WithLineOptions(OpenOptions options) const;

    std::unique_ptr<State> state_;
    ViewController view_;
    bool wholeTrackAfterOpen_ = false;
    std::string title_;
    std::optional<std::string> current_;
    // What the last completed open read.
    TrackDigest read_;
    int32_t followLine_ = 0;
    FollowTicks ticks_;
    // When the ring on the place last framed goes; unset until the first
    // clock tick after the framing.
    std::optional<double> markUntil_;
    std::optional<TrackCheck> check_;
    std::vector<JoinFigures> openJoins_;
    LapLineCheckOptions lineOptions_;
    std::optional<LapLineCheck> lineCheck_;
    std::optional<ProfileTable> profile_;
    ProfileAxis profileAxis_;
    // What the last open or reload returned, and how it ran.
    std::optional<OpenResult> lastResult_;
    OpenKind lastKind_ = OpenKind::Open;
    std::string lastPath_;
    ReloadPolicy policy_;
    StatusMessage posted_;
    // Whether the status line shows the measure over the last status posted.
    bool measureShown_ = false;
    WheelDirection wheel_ = WheelDirection::AwayZoomsOut;
    SessionOutput output_;
};

}  // namespace virelap
