// One viewer's session, as every shell drives it: the state, the view's
// controller and the track on screen. Commands go in and come back as
// values; a shell shows them its own way and draws when the scene's revision
// has changed. Nothing here draws, asks or speaks to the user.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "session/input_digest.h"
#include "session/open_command.h"
#include "session/state.h"
#include "session/status_text.h"
#include "session/view_controller.h"

namespace virelap {

class Session {
  public:
    // A zero state with the line pools, as the window has it after its
    // creation handler.
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    State& state() { return *state_; }
    const State& state() const { return *state_; }
    ViewController& view() { return view_; }

    // Opens path (as chosen: the file system's bytes). A completed open makes
    // it the current track and lets the pin go.
    OpenResult Open(const std::string& path, const OpenOptions& options = {});
    // Opens the current track again: the camera and its target stay, follow
    // keeps its point and the readout its pin where the new track still has
    // them; a completed reload lists the files that changed. Nothing happens
    // without a current track.
    std::optional<OpenResult> Reload(const OpenOptions& options = {});
    // File > Forget Previous Version: no lines under the current ones, no
    // changes marked, until the next reload.
    void ForgetPreviousVersion();

    // The path of the last completed open, as it was given.
    const std::optional<std::string>& CurrentPath() const { return current_; }

  private:
    std::unique_ptr<State> state_;
    ViewController view_;
    std::optional<std::string> current_;
    // What the last completed open read.
    TrackDigest read_;
};

}  // namespace virelap
