/*
 * Carries one viewer's session: an input changes the shared state, the view or a member, and the
 * answer is the one SessionOutput kept in output_. The change comes first, then Begin clears what
 * belonged to the previous input, then the input writes its own fields, and Refreshed recomputes
 * the rest from the state. Begin must run before those fields are written, or it wipes them. Open
 * and Reload meet in Opened, which replaces the checks, rows and cached profiles only when a track
 * was read completely. Answers of the reload policy go out through Advised.
 */
#include "session/session.h"

#include <algorithm>
#include <cmath>

#include "files/output_refusal.h"
#include "files/track_path.h"
#include "geometry/change_rows.h"
#include "geometry/join_figure_text.h"
#include "geometry/lap_line_rows.h"
#include "geometry/step_length.h"
#include "session/change_marks.h"
#include "session/follow_commands.h"
#include "session/half_written.h"
#include "session/line_check.h"
#include "session/message_detail.h"
#include "session/track_inputs.h"
#include "session/view_commands.h"
#include "viewer/join_marks.h"
#include "viewer/navigation.h"
#include "viewer/scale_bar.h"
#include "viewer/start_view.h"
#include "viewer/view_fit.h"

namespace virelap {

namespace {
// Between the tops of the scale bar's ticks and its label's baseline.
constexpr double kScaleLabelGap = 3.0;
}  // namespace

// The upper bound is raised to at least 0 because std::clamp needs its low bound not above its
// high one. Position 7 of 5 gives 5; with a max of -1 the position is 0, while max itself is
// passed on unchanged.
ProgressShown ProgressOf(int32_t position, int32_t max) {
    return {max, std::clamp(position, 0, std::max(max, 0))};
}

// view_ is built on *state_, and members are initialised in the order the class declares them, so
// state_ must stay declared before view_. The calls in the body fill the texts and rows for a
// session without a track, so that Output can be shown before the first input.
Session::Session(std::string title)
    : state_(MakeState()), view_(*state_), title_(std::move(title)) {
    RefreshJoins();
    RefreshChanges();
    RefreshLines();
    Refreshed();
}

// The callback takes the digest into a local while the track is opened. Only a completed open
// moves it to read_ together with the path, so after a failed one the session still names and
// compares against the track it had.
const SessionOutput& Session::Open(const std::string& path, const OpenOptions& options,
                                   ClockTime at) {
    TrackDigest read;
    OpenResult result = OpenTrack(*state_, path, WithLineOptions(options),
                                  [&read](const Track& track) { read = DigestOf(track); });
    if (result.Completed()) {
        current_ = path;
        read_ = std::move(read);
        view_.TrackOpened(false);
        // The namespace is spelled out because the member WholeTrack hides the free function, and
        // the member would also run Begin and Refreshed in the middle of this open.
        if (wholeTrackAfterOpen_) virelap::WholeTrack(state_->scene, view_.Size());
    }
    return Opened(std::move(result), OpenKind::Open, path, at);
}

const SessionOutput& Session::Reload(OpenKind kind, ClockTime at, const OpenOptions& options) {
    // Without a track the input still gets a fresh output, with Opened empty. lastResult_ is left
    // alone too, since Opened is not reached.
    if (!current_) {
        Begin();
        return Refreshed();
    }
    // A copy, so that the path handed on to Opened does not depend on current_.
    const std::string path = *current_;
    TrackDigest read;
    OpenResult result = ReloadTrack(*state_, path, WithLineOptions(options),
                                    [&read](const Track& track) { read = DigestOf(track); });
    if (result.Completed()) {
        // The comparison needs the digest of the version before, so it must come before read_ is
        // overwritten on the next line. It also has to be in the summary before Opened makes the
        // status from the result.
        result.Summary.ChangedFiles = ChangedFiles(read_, read);
        read_ = std::move(read);
        view_.TrackOpened(true);
    }
    return Opened(std::move(result), kind, path, at);
}

// The common end of Open and Reload. What is derived from the track is replaced only on
// completion; after a failure the joins, line findings and profiles stay those of the track
// before. The status, the report and the last result are set either way.
const SessionOutput& Session::Opened(OpenResult result, OpenKind kind, const std::string& path,
                                     ClockTime at) {
    OpenReport report;
    report.Kind = kind;
    report.Completed = result.Completed();
    report.Log = result.Log;
    // A reload that the change of a file set off opens no message box, since the user did not ask
    // for it; the report still carries Completed and the log.
    if (result.Message && kind != OpenKind::ReloadAfterChange) {
        report.Box = BoxShown{result.Message->kind == UserMessage::Kind::Io, result.Message->text,
                              InformativeText(*result.Message), result.Message->beep};
    }
    if (result.Completed()) {
        check_ = result.Check;
        // Only the open joins are kept, in the order of the check. JoinRows is made from this list
        // in the same order, so a row number from the shell indexes it directly in FrameJoin.
        openJoins_.clear();
        if (check_) {
            for (const JoinFigures& join : check_->Joins) {
                if (join.Open) openJoins_.push_back(join);
            }
        }
        lineCheck_ = result.LineCheck;
        // Dropping the table makes the next call of Profile build it from the new track. This has
        // to happen before Refreshed, which asks for the table while follow runs.
        profile_.reset();
        ++output_.ProfileRevision;
        RefreshJoins();
        RefreshChanges();
        RefreshLines();
    }
    posted_ = OpenStatus(result, kind, path, {at});
    measureShown_ = false;
    Begin();
    output_.Opened = std::move(report);
    // The result is moved away here, so the report and the status above must be made from it
    // first. OpenEnded reads it later, with the kind and path, and these are recorded for a failed
    // open as well.
    lastResult_ = std::move(result);
    lastKind_ = kind;
    lastPath_ = path;
    return Refreshed();
}

// The profiles are dropped along with the previous version because their lateral and height bounds
// take in its curves.
const SessionOutput& Session::ForgetPreviousVersion() {
    virelap::ForgetPreviousVersion(*state_);
    profile_.reset();
    ++output_.ProfileRevision;
    RefreshChanges();
    Begin();
    return Refreshed();
}

const SessionOutput& Session::Post(const std::string& text) {
    posted_ = {{{text}}};
    // Lets the posted text through: while measureShown_ is set, Refreshed shows the measure in its
    // place.
    measureShown_ = false;
    Begin();
    return Refreshed();
}

// Advice without a status leaves the status line as it is, so that a plain tick of the clock does
// not wipe the last message. The advice is stored after Begin, which empties the field.
const SessionOutput& Session::Advised(const ReloadAdvice& advice) {
    if (advice.Status) {
        posted_ = {{{*advice.Status}}};
        measureShown_ = false;
    }
    Begin();
    output_.Reload = advice;
    return Refreshed();
}

const SessionOutput& Session::OpenEnded(const TrackStamps& read,
                                        const std::optional<TrackStamps>& now,
                                        ReloadPolicy::Time at) {
    // Before the first open or reload has ended there is nothing to tell the policy, and the
    // answer is empty advice.
    if (!lastResult_) return Advised({});
    const ReloadPolicy::End end{lastKind_, lastPath_, lastResult_->Completed(),
                                LooksHalfWritten(*lastResult_, lastPath_)};
    return Advised(policy_.Ended(end, read, now, at));
}

const SessionOutput& Session::FilesObserved(const TrackStamps& now, ReloadPolicy::Time at) {
    return Advised(policy_.Observed(now, at));
}

const SessionOutput& Session::ReloadClock(ReloadPolicy::Time at) {
    return Advised(policy_.Tick(at));
}

const SessionOutput& Session::ReloadPostponed(ReloadPolicy::Time at) {
    return Advised(policy_.Postponed(at));
}

const SessionOutput& Session::SetReloadWhenFilesChange(bool on,
                                                       const std::optional<TrackStamps>& now,
                                                       ReloadPolicy::Time at) {
    return Advised(policy_.SetEnabled(on, now, at));
}

bool Session::IsTrackFile(const std::string& name) {
    return IsTrackFileName(name);
}

// As many characters as the extension has are cut from the end of the name, so dots further
// forward stay in it.
std::string Session::TrackStem() const {
    const std::string name = FileNamePart(current_.value_or(std::string()));
    return name.substr(0, name.size() - ExtensionOf(name).size());
}

std::vector<std::string> Session::InputPaths() const {
    return TrackInputPaths(*state_->track);
}

std::optional<std::string> Session::OutputRefusal(const std::string& path) const {
    return virelap::OutputRefusal(path, InputPaths());
}

// The paths of the track's files go along with the write itself, so the refusal does not depend on
// the shell having asked OutputRefusal first.
OutputStatus Session::WriteOutput(const std::string& path, std::string_view bytes) const {
    return WriteOutputFile(path, InputPaths(), bytes);
}

OutputStatus Session::WriteOutput(const std::string& path, const ContentWriter& write) const {
    return WriteOutputFile(path, InputPaths(), write);
}

const SessionOutput& Session::Resize(ViewportSize size) {
    view_.Resize(size);
    Begin();
    return Refreshed();
}

// Takes the response of a view event that has already run. A changed measure moves to the status
// line; an event that leaves it unchanged does not take it away again.
const SessionOutput& Session::Viewed(const ViewResponse& response) {
    if (response.MeasureChanged) measureShown_ = true;
    Begin();
    output_.KeyTaken = response.Handled;
    return Refreshed();
}

const SessionOutput& Session::Press(const PointerEvent& event) {
    return Viewed(view_.Press(event));
}

const SessionOutput& Session::Move(const PointerEvent& event) {
    return Viewed(view_.Move(event));
}

const SessionOutput& Session::Release(const PointerEvent& event) {
    return Viewed(view_.Release(event));
}

const SessionOutput& Session::DoubleClick(const PointerEvent& event) {
    return Viewed(view_.DoubleClick(event));
}

const SessionOutput& Session::Leave() {
    return Viewed(view_.Leave());
}

// The wheel's direction is settled here, before the view sees the delta. The empty response means
// that the key counts as not taken and the measure as unchanged.
const SessionOutput& Session::Wheel(int32_t delta, std::optional<PixelPoint> at) {
    view_.Wheel(ZoomOutDelta(delta, wheel_), at);
    return Viewed({});
}

const SessionOutput& Session::Key(ViewKey key) {
    return Viewed(view_.Key(key));
}

const SessionOutput& Session::SetShown(ShowGroup group, bool shown) {
    state_->scene.SetShown(group, shown);
    Begin();
    return Refreshed();
}

bool Session::Shows(ShowGroup group) const {
    return state_->scene.Shown.Shows(group);
}

const SessionOutput& Session::WholeTrack() {
    virelap::WholeTrack(state_->scene, view_.Size());
    Begin();
    return Refreshed();
}

const SessionOutput& Session::AlongTheLap() {
    virelap::AlongTheLap(state_->scene);
    Begin();
    return Refreshed();
}

const SessionOutput& Session::SideView() {
    virelap::SideView(state_->scene, view_.Size());
    Begin();
    return Refreshed();
}

const SessionOutput& Session::BackToStart() {
    virelap::BackToStart(*state_);
    Begin();
    return Refreshed();
}

const SessionOutput& Session::TurnCamera(float pitch, float turn) {
    OrbitCamera(state_->scene.camera, pitch, turn);
    Begin();
    return Refreshed();
}

const SessionOutput& Session::ScaleDistance(float ratio) {
    MoveCameraDistance(state_->scene.camera, ratio);
    Begin();
    return Refreshed();
}

// The reason is held in a local until Begin has run, as Begin clears GoToRefusal. No reason means
// that the place was framed, and only then does the ring go on.
const SessionOutput& Session::GoTo(GoToKind kind, double value) {
    std::optional<std::string> why =
        virelap::GoTo(*state_, view_.Basis().Back, view_.Size(), kind, value);
    if (!why) MarkFramed();
    Begin();
    output_.GoToRefusal = std::move(why);
    return Refreshed();
}

const SessionOutput& Session::FrameJoin(size_t row) {
    // The row is tested first, so the list is never indexed past its end. A join without a bar has
    // no place to show and leaves the camera and the ring as they were.
    if (row < openJoins_.size() && BarOf(openJoins_[row])) {
        virelap::FrameJoin(state_->scene, view_.Basis().Back, view_.Size(), openJoins_[row]);
        MarkFramed();
    }
    Begin();
    return Refreshed();
}

const SessionOutput& Session::FrameLineFinding(size_t row) {
    if (lineCheck_ && row < lineCheck_->Findings.size() &&
        virelap::FrameChange(*state_, PlaceOf(lineCheck_->Findings[row]), view_.Size()))
        MarkFramed();
    Begin();
    return Refreshed();
}

const SessionOutput& Session::SetLineJudged(int32_t file, bool judged) {
    // The test covers the cast below it: a negative number would otherwise become a huge index.
    if (file >= 0 && file < kLapFileCount) {
        // Stored with or without a track, since WithLineOptions hands it to later opens. With a
        // check at hand, the track on screen is judged again and its marks in the scene replaced
        // to match the new rows.
        lineOptions_.Lines[static_cast<size_t>(file)] = judged;
        if (lineCheck_) {
            lineCheck_ = CheckLinesOnScreen(*state_, lineOptions_);
            state_->scene.LineFindings.Set(FindingMarksOf(*state_, *lineCheck_));
        }
        RefreshLines();
    }
    Begin();
    return Refreshed();
}

const SessionOutput& Session::FrameChange(size_t row) {
    const std::optional<VersionChanges>& changes = state_->previous.changes;
    if (changes) {
        // Rows count from 0, so row 4 needs a list of five. If the changes give fewer, the test
        // below fails and nothing moves.
        const std::vector<ChangeRow> rows = ChangeRows(*changes, row + 1);
        if (row < rows.size() && virelap::FrameChange(*state_, rows[row].Place, view_.Size()))
            MarkFramed();
    }
    Begin();
    return Refreshed();
}

// The range is read after the press, so it is compared with itself and the press reports no move.
const SessionOutput& Session::ProfilePress(double x, double y) {
    profileAxis_.Press(x, y);
    return ProfileAxisMoved(profileAxis_.From(), profileAxis_.To());
}

const SessionOutput& Session::ProfileMove(double x, double y, double plotWidth) {
    // The range before the input is kept, as ProfileAxisMoved can tell a move only by comparing it
    // with the range after.
    const double from = profileAxis_.From();
    const double to = profileAxis_.To();
    profileAxis_.Move(x, y, plotWidth);
    return ProfileAxisMoved(from, to);
}

const SessionOutput& Session::ProfileRelease() {
    const bool click = profileAxis_.Release();
    ProfileAxisMoved(profileAxis_.From(), profileAxis_.To());
    // Set after ProfileAxisMoved, whose Begin clears it. The output is already refreshed by then,
    // so it is returned as it is.
    output_.ProfileClicked = click;
    return output_;
}

const SessionOutput& Session::ProfileWheel(double anchorMetres, int32_t delta) {
    const double from = profileAxis_.From();
    const double to = profileAxis_.To();
    profileAxis_.Wheel(anchorMetres, delta, wheel_);
    return ProfileAxisMoved(from, to);
}

const SessionOutput& Session::ProfileAxisMoved(double from, double to) {
    Begin();
    output_.ProfileAxes.From = profileAxis_.From();
    output_.ProfileAxes.To = profileAxis_.To();
    output_.ProfileRangeMoved = from != profileAxis_.From() || to != profileAxis_.To();
    return Refreshed();
}

const SessionOutput& Session::MoveTargetTo(double metres) {
    // Profile may build the table at this point, which also fits the axis anew.
    MoveTargetAlong(*state_, Profile(), metres);
    Begin();
    return Refreshed();
}

const SessionOutput& Session::SetFollowLine(int32_t line) {
    followLine_ = line;
    Begin();
    return Refreshed();
}

const SessionOutput& Session::ToggleFollow(double now) {
    virelap::ToggleFollow(*state_, followLine_);
    // The answer is dropped on purpose: switching follow on or off does not step the ride.
    ticks_.Poll(state_->followClock, now);  // tells the ticks when it was switched
    Begin();
    return Refreshed();
}

const SessionOutput& Session::FollowTick(double now) {
    const bool due = ticks_.Poll(state_->followClock, now);
    if (due) StepFollow(*state_, followLine_);
    Begin();
    output_.FollowStepped = due;
    return Refreshed();
}

// The first tick after a framing only sets the end, and later ones compare with it. With a first
// tick at 10.0 s the end is 12.0 s: a tick at 11.9 keeps the ring, one at 12.0 removes it.
const SessionOutput& Session::ClockTick(double now) {
    if (state_->scene.FrameMark) {
        if (!markUntil_) {
            markUntil_ = now + kFrameMarkSeconds;
        } else if (now >= *markUntil_) {
            state_->scene.SetFrameMark(std::nullopt);
            markUntil_.reset();
        }
    }
    Begin();
    return Refreshed();
}

// Must follow the framing, since it rings wherever the camera's target is now. Clearing markUntil_
// gives a second framing its full time; otherwise one made at 11.5 s would lose its ring at the
// 12.0 s set for the first.
void Session::MarkFramed() {
    const TCoordinates at = state_->scene.target.Position;
    state_->scene.SetFrameMark(at);
    markUntil_.reset();
}

// Steps without asking ticks_, so when the timer's next tick is due does not change.
const SessionOutput& Session::FollowStep() {
    StepFollow(*state_, followLine_);
    Begin();
    output_.FollowStepped = true;
    return Refreshed();
}

// Builds the table on first use after it was dropped and writes the fitted axes straight into the
// output. It calls neither Begin nor Refreshed, which lets Refreshed call it. The reference holds
// until the next completed open or reload, or until the previous version is forgotten.
const ProfileTable& Session::Profile() {
    if (!profile_) {
        profile_ = MakeProfileTable(*state_);
        profileAxis_.Fit(*profile_);
        const std::optional<PreviousCurves> previous = PreviousVersionCurves();
        ProfileAxesShown& axes = output_.ProfileAxes;
        axes.From = profileAxis_.From();
        axes.To = profileAxis_.To();
        axes.End = profileAxis_.FullTo();
        // The bounds take in the previous version's curves too, so that both fit in one plot.
        axes.Lateral = LateralBounds(*profile_, previous);
        axes.Height = HeightBounds(*profile_, previous);
    }
    return *profile_;
}

std::optional<PreviousCurves> Session::PreviousVersionCurves() const {
    return PreviousCurvesOf(*state_);
}

const SessionOutput& Session::Close() {
    // Follow goes off before Refreshed, which then no longer asks for the ride's distance or
    // builds profiles for it.
    state_->followClock.Enabled = false;
    ReleaseLinePools(state_->scene);
    Begin();
    return Refreshed();
}

void Session::Begin() {
    // The rows and the revisions stay from one input to the next; what an
    // input alone says goes.
    output_.Opened.reset();
    output_.KeyTaken = false;
    output_.GoToRefusal.reset();
    output_.FollowStepped = false;
    output_.ProfileRangeMoved = false;
    output_.ProfileClicked = false;
    // Advice counts for one input only; left standing, a ReloadNow would be read again after the
    // next one.
    output_.Reload = {};
}

// Rebuilds the list of judged files and the findings together. The findings point into the records
// of the track in state_, so lineCheck_ must belong to that track; Opened replaces it before
// calling here.
void Session::RefreshLines() {
    output_.JudgedLines.clear();
    for (int32_t k = 0; k < kLapFileCount; ++k) {
        const LapLinesListItem& item = LapLineOfFile(k);
        output_.JudgedLines.push_back({std::string(item.Caption), std::string(item.ShowKey),
                                       lineOptions_.Lines[static_cast<size_t>(k)]});
    }
    output_.LineRows.clear();
    output_.LineFindingPoints.clear();
    if (!lineCheck_) {
        output_.LineSummary = "No track open.";
    } else {
        output_.LineSummary = LineCheckSummary(*lineCheck_);
        for (const LineFindingRow& row : LineFindingRows(*lineCheck_))
            output_.LineRows.push_back({row.Line, row.Records, row.Segments, row.Finding, row.At});
        // Record k lies k step lengths along the lap, as the profiles place it.
        const double stepMetres = StepLengthOf(*state_->track) / kTrackUnitsPerMetre<double>;
        // The position is the record number times the step: at a step of 4 m, record 250 lies at
        // 1000 m.
        for (const LineFinding& finding : lineCheck_->Findings) {
            const float dlat = state_->track->LapFiles[static_cast<size_t>(finding.File)]
                                   .Records[static_cast<size_t>(finding.LargestAt)]
                                   .DLat;
            // A value that is not finite has no place in a plot. Its row stays in the list, so
            // there can be fewer points than findings, and the two must not be matched by index.
            if (std::isfinite(dlat))
                output_.LineFindingPoints.push_back({finding.LargestAt * stepMetres, dlat});
        }
    }
    ++output_.LinesRevision;
}

// A caller that asks for no line check gets none. One that does gets the session's choice of files
// in place of its own, so that SetLineJudged holds for later opens.
OpenOptions Session::WithLineOptions(OpenOptions options) const {
    if (options.CheckLines) options.CheckLines = lineOptions_;
    return options;
}

// The revision goes up even if the rows come out the same; it says that they were made again, not
// that they differ.
void Session::RefreshJoins() {
    output_.JoinSummary = check_ ? TrackCheckSummary(*check_) : "No track open.";
    output_.JoinRows.clear();
    for (const JoinFigures& join : openJoins_) output_.JoinRows.push_back(RowOf(join));
    ++output_.JoinsRevision;
}

// Reads the changes from the state, so it has to run after whatever alters the previous version
// there.
void Session::RefreshChanges() {
    const std::optional<VersionChanges>& changes = state_->previous.changes;
    output_.ChangeSummary = ChangeListSummary(changes);
    output_.ChangeRows.clear();
    if (changes) {
        for (const ChangeRow& row : ChangeRows(*changes)) {
            output_.ChangeRows.push_back({row.Where, row.Change, row.At});
        }
    }
    ++output_.ChangesRevision;
}

// The last step of an input. The reference returned is to the one output_, so its contents change
// with the next input; a shell that needs the old values must copy them.
const SessionOutput& Session::Refreshed() {
    SessionOutput& out = output_;
    const std::string& measure = view_.MeasureText();
    // Once the measure is gone, the flag falls as well, and the posted status shows again. A new
    // measure takes the line only when a view event reports it changed.
    if (measure.empty()) measureShown_ = false;
    out.Status = measureShown_ ? StatusMessage{{{measure, false}}} : posted_;
    out.Readout = view_.ReadoutText();
    out.Measure = measure;
    out.Pinned = view_.PinnedDistance();
    out.Title = current_ ? FileNamePart(*current_) + " - " + title_ : title_;
    out.Progress = ProgressOf(state_->progress.Position, state_->progress.Max);
    out.Following = state_->followClock.Enabled;
    // The profiles are asked for only while follow runs. With follow stopped, an open does not pay
    // for a table that nobody may look at.
    out.FollowAt = out.Following ? FollowDistanceOf(*state_, Profile(), followLine_) : std::nullopt;
    // Cleared first, so that no label of an earlier view stays when the camera now gives no scale
    // bar.
    out.ScaleLabel.reset();
    if (const std::optional<ScaleBar> bar =
            ScaleBarOf(state_->scene.camera, view_.Basis(), view_.Size())) {
        out.ScaleLabel =
            ScaleLabelShown{bar->Label, kScaleBarMargin,
                            kScaleBarMargin + kScaleBarTick + kScaleLabelGap, ScaleBarColor};
    }
    out.HasPreviousVersion = state_->previous.track != nullptr;
    out.CanReload = current_.has_value();
    out.SceneRevision = state_->scene.Changes.Revision();
    out.MarkShown = state_->scene.FrameMark.has_value();
    return out;
}

}  // namespace virelap
