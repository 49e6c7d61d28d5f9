#include "session/reload_policy.h"

#include <algorithm>
#include <utility>

#include "session/half_written.h"

namespace virelap {

ReloadAdvice ReloadPolicy::Ended(const End& end, const TrackStamps& read,
                                 const std::optional<TrackStamps>& now, Time at) {
    const OpenKind kind = end.Kind;
    // An open that failed leaves the track on screen, and its watch, as it
    // was; what a reload after a change found, it supersedes.
    if (kind == OpenKind::Open && !end.Completed) {
        recheckFrom_.reset();
        advisedRecheck_ = false;
        return Advice();
    }
    const bool recheck =
        std::exchange(advisedRecheck_, false) && kind == OpenKind::ReloadAfterChange;
    if (end.Completed) {
        path_ = end.Path;
        onScreen_ = read;
    }
    // What a reload read, even one that failed, is no change any more: the
    // next change tries again.
    seen_ = read;
    folderGone_ = !read.FolderThere;
    quietUntil_.reset();
    postponedRecheck_ = false;
    const bool stillWritten = kind == OpenKind::ReloadAfterChange && end.HalfWritten;
    if (!stillWritten) {
        recheckFrom_.reset();
    } else if (!recheck || !recheckFrom_) {
        // A new finding starts the looks again; a look that finds the same goes on.
        recheckFrom_ = at;
        rechecksDone_ = 0;
    } else if (rechecksDone_ >= kHalfWrittenRechecks.size()) {
        recheckFrom_.reset();
    }
    ReloadAdvice advice = now ? Observed(*now, at) : Advice();
    advice.StillBeingWritten = stillWritten;
    return advice;
}

ReloadAdvice ReloadPolicy::Observed(const TrackStamps& now, Time at) {
    if (!path_ || !enabled_) return Advice();
    if (!now.FolderThere) {
        quietUntil_.reset();
        seen_ = now;
        ReloadAdvice advice = Advice();
        if (!std::exchange(folderGone_, true)) advice.Status = FolderGoneText(*path_);
        return advice;
    }
    // A folder back in its place, or another in its place, is always a change.
    const bool back = std::exchange(folderGone_, false);
    if (back || now != seen_) {
        seen_ = now;
        quietUntil_ = at + kQuietTime;  // again from the start while the files keep changing
        postponedRecheck_ = false;
    }
    return Advice();
}

ReloadAdvice ReloadPolicy::Tick(Time at) {
    if (!path_ || !enabled_) return Advice();
    if (quietUntil_ && at >= *quietUntil_) {
        quietUntil_.reset();
        advisedRecheck_ = std::exchange(postponedRecheck_, false);
        return Advice(true);
    }
    if (RecheckPending() && at >= *recheckFrom_ + kHalfWrittenRechecks[rechecksDone_]) {
        ++rechecksDone_;
        advisedRecheck_ = true;
        return Advice(true);
    }
    return Advice();
}

ReloadAdvice ReloadPolicy::Postponed(Time at) {
    if (!path_ || !enabled_) return Advice();
    quietUntil_ = at + kQuietTime;
    postponedRecheck_ = std::exchange(advisedRecheck_, false);
    return Advice();
}

ReloadAdvice ReloadPolicy::SetEnabled(bool on, const std::optional<TrackStamps>& now, Time at) {
    if (on == enabled_) return Advice();
    enabled_ = on;
    quietUntil_.reset();
    recheckFrom_.reset();
    advisedRecheck_ = postponedRecheck_ = false;
    if (!on) return Advice();
    // What changed while off counts against the track on screen.
    seen_ = onScreen_;
    folderGone_ = false;
    return now ? Observed(*now, at) : Advice();
}

bool ReloadPolicy::RecheckPending() const {
    return recheckFrom_ && rechecksDone_ < kHalfWrittenRechecks.size();
}

ReloadAdvice ReloadPolicy::Advice(bool reloadNow) const {
    ReloadAdvice advice;
    advice.ReloadNow = reloadNow;
    if (!path_ || !enabled_) return advice;
    if (quietUntil_) advice.WakeAt = *quietUntil_;
    if (RecheckPending()) {
        const Time due = *recheckFrom_ + kHalfWrittenRechecks[rechecksDone_];
        advice.WakeAt = advice.WakeAt ? std::min(*advice.WakeAt, due) : due;
    }
    return advice;
}

}  // namespace virelap
