#include "session/session.h"

namespace virelap {

Session::Session() : state_(MakeState()), view_(*state_) {}

OpenResult Session::Open(const std::string& path, const OpenOptions& options) {
    TrackDigest read;
    OpenResult result =
        OpenTrack(*state_, path, options, [&read](const Track& track) { read = DigestOf(track); });
    if (result.Completed()) {
        current_ = path;
        read_ = std::move(read);
        view_.TrackOpened(false);
    }
    return result;
}

std::optional<OpenResult> Session::Reload(const OpenOptions& options) {
    if (!current_) return std::nullopt;
    TrackDigest read;
    OpenResult result = ReloadTrack(*state_, *current_, options,
                                    [&read](const Track& track) { read = DigestOf(track); });
    if (result.Completed()) {
        result.Summary.ChangedFiles = ChangedFiles(read_, read);
        read_ = std::move(read);
        view_.TrackOpened(true);
    }
    return result;
}

void Session::ForgetPreviousVersion() {
    virelap::ForgetPreviousVersion(*state_);
}

}  // namespace virelap
