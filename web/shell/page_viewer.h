// What the page's controls do, on one session: opening and reloading, follow
// mode and its ticks, the open joins and the profiles. The page's JS hands in
// paths, events and the time; this answers in values and draws through the
// view (web/shell/webgl_view.h). No file rule and no geometry lives in JS.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/change_rows.h"
#include "geometry/join_measure.h"
#include "session/profile_table.h"
#include "session/session.h"
#include "session/status_text.h"
#include "viewer/follow_ticks.h"

namespace virelap::web {

class PageViewer {
  public:
    Session& session() { return session_; }
    const Session& session() const { return session_; }
    State& state() { return session_.state(); }
    const State& state() const { return session_.state(); }

    // File > Open of a path in the page's file system, and the reloads.
    OpenResult Open(const std::string& path);
    std::optional<OpenResult> Reload();

    // The chosen row of the Lap Lines List.
    void SetItemIndex(int32_t index) { itemIndex_ = index; }
    // "Follow": starts or stops the ride; whether it runs now. now: seconds
    // of a monotonic clock.
    bool ToggleFollow(double now);
    bool Following() const { return state().followClock.Enabled; }
    // The timer's poll: moves the ride on when its tick is due; whether it did.
    bool Tick(double now);

    // The open joins of the last completed open's check, in segment order.
    const std::vector<JoinFigures>& OpenJoins() const { return openJoins_; }
    const std::optional<TrackCheck>& Check() const { return check_; }
    // Turns the view to an open join, as a double-click on a node does.
    bool FrameJoin(size_t row);

    // What the last reload changed, the rows of the "Changes" list, and the
    // view straight above a row's nodes (false, and nothing moves, for a row
    // without nodes or past the list).
    std::vector<ChangeRow> ChangeList() const;
    bool FrameChange(size_t row);
    // No previous version any more, as File > Forget Previous Version.
    void ForgetPreviousVersion();

    // The profiles of the track on screen, made once per open.
    const ProfileTable& Profile();
    // Where the ride is along the lap, while it runs.
    std::optional<double> FollowDistance();
    // A click in a profile: the target goes to the centre line there.
    void MoveTargetTo(double metres);

  private:
    void Completed(const OpenResult& result);

    Session session_;
    int32_t itemIndex_ = 0;
    FollowTicks ticks_;
    std::optional<TrackCheck> check_;
    std::vector<JoinFigures> openJoins_;
    std::optional<ProfileTable> profile_;
};

}  // namespace virelap::web
