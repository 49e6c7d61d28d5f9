#include "session/session.h"

namespace virelap {

Session::Session() : state_(MakeState()), view_(*state_) {}

OpenResult Session::Open(const std::string& path, const OpenOptions& options) {
    OpenResult result = OpenTrack(*state_, path, options);
    if (result.Completed()) {
        current_ = path;
        view_.TrackOpened(false);
    }
    return result;
}

std::optional<OpenResult> Session::Reload(const OpenOptions& options) {
    if (!current_) return std::nullopt;
    OpenResult result = ReloadTrack(*state_, *current_, options);
    if (result.Completed()) view_.TrackOpened(true);
    return result;
}

void Session::ForgetPreviousVersion() {
    virelap::ForgetPreviousVersion(*state_);
}

}  // namespace virelap
