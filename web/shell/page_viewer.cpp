/*
 * Runs the page's controls on one session and keeps what it derives from the track between calls.
 * A completed open or reload goes through Completed, which replaces the check and its open joins
 * and drops the profiles; Profile builds those again when next asked. Row numbers from the page
 * are checked against the current lists before the view moves.
 */
#include "web/shell/page_viewer.h"

#include "session/change_marks.h"
#include "session/follow_commands.h"
#include "session/view_commands.h"
#include "viewer/join_marks.h"

namespace virelap::web {

OpenResult PageViewer::Open(const std::string& path) {
    OpenResult result = session_.Open(path);
    if (result.Completed()) Completed(result);
    return result;
}

std::optional<OpenResult> PageViewer::Reload() {
    std::optional<OpenResult> result = session_.Reload();
    // A reload can give no result at all; then, as after one that did not complete, the check,
    // joins and profiles stay as they were.
    if (result && result->Completed()) Completed(*result);
    return result;
}

void PageViewer::Completed(const OpenResult& result) {
    check_ = result.Check;
    openJoins_.clear();
    if (check_) {
        // FrameJoin's rows count the open joins alone: of joins closed, open, open, row 0 is the
        // second.
        for (const JoinFigures& join : check_->Joins) {
            if (join.Open) openJoins_.push_back(join);
        }
    }
    profile_.reset();
}

bool PageViewer::ToggleFollow(double now) {
    virelap::ToggleFollow(state(), itemIndex_);
    ticks_.Poll(state().followClock, now);  // tells the clock when it was switched
    return Following();
}

bool PageViewer::Tick(double now) {
    if (!ticks_.Poll(state().followClock, now)) return false;
    StepFollow(state(), itemIndex_);
    return true;
}

bool PageViewer::FrameJoin(size_t row) {
    if (row >= openJoins_.size()) return false;
    // BarOf can give nothing for a join; the view then stays where it is.
    if (!BarOf(openJoins_[row])) return false;
    virelap::FrameJoin(state().scene, session_.view().Basis().Back, session_.view().Size(),
                       openJoins_[row]);
    return true;
}

std::vector<ChangeRow> PageViewer::ChangeList() const {
    const std::optional<VersionChanges>& changes = state().previous.changes;
    return changes ? ChangeRows(*changes) : std::vector<ChangeRow>{};
}

bool PageViewer::FrameChange(size_t row) {
    const std::vector<ChangeRow> rows = ChangeList();
    // The size test comes first and guards rows[row]: with 3 rows, row 3 gives false.
    return row < rows.size() &&
           virelap::FrameChange(state(), rows[row].Place, session_.view().Size());
}

void PageViewer::ForgetPreviousVersion() {
    session_.ForgetPreviousVersion();
    profile_.reset();
}

const ProfileTable& PageViewer::Profile() {
    if (!profile_) profile_ = MakeProfileTable(state());
    return *profile_;
}

std::optional<double> PageViewer::FollowDistance() {
    return FollowDistanceOf(state(), Profile(), itemIndex_);
}

void PageViewer::MoveTargetTo(double metres) {
    MoveTargetAlong(state(), Profile(), metres);
}

}  // namespace virelap::web
