#include "web/shell/page_viewer.h"

#include "session/change_marks.h"
#include "session/follow_commands.h"
#include "viewer/join_marks.h"
#include "viewer/pan.h"

namespace virelap::web {

OpenResult PageViewer::Open(const std::string& path) {
    OpenResult result = session_.Open(path);
    if (result.Completed()) Completed(result);
    return result;
}

std::optional<OpenResult> PageViewer::Reload() {
    std::optional<OpenResult> result = session_.Reload();
    if (result && result->Completed()) Completed(*result);
    return result;
}

void PageViewer::Completed(const OpenResult& result) {
    check_ = result.Check;
    openJoins_.clear();
    if (check_) {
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
    const std::optional<JoinBar> bar = BarOf(openJoins_[row]);
    if (!bar) return false;
    const MarkPoint middle = Middle(*bar);
    TargetPoint(state().scene, middle.X, middle.Y, middle.Z);
    return true;
}

std::vector<ChangeRow> PageViewer::ChangeList() const {
    const std::optional<VersionChanges>& changes = state().previous.changes;
    return changes ? ChangeRows(*changes) : std::vector<ChangeRow>{};
}

bool PageViewer::FrameChange(size_t row) {
    const std::vector<ChangeRow> rows = ChangeList();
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
    const ProfileTable& table = Profile();
    const int32_t index = state().FollowIndex;
    if (Following() && itemIndex_ >= 0 && itemIndex_ < kFollowLineCount && state().FollowLast > 0 &&
        index >= 0 && index < table.Records()) {
        return table.Distance[static_cast<size_t>(index)];
    }
    return std::nullopt;
}

void PageViewer::MoveTargetTo(double metres) {
    const int32_t k = Profile().NearestRecord(metres);
    if (k < 0) return;
    const TLinePoint& centre = state().Points.CenterPoints()[static_cast<size_t>(k)];
    TargetPoint(state().scene, centre.X, centre.Y, centre.Z);
}

}  // namespace virelap::web
