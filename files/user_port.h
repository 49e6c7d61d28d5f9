// Everything the open command says to or asks of the user goes through this
// port; the window, the command-line tools and the tests each implement it.
#pragma once

#include <optional>
#include <string>

namespace virelap {

class UserPort {
  public:
    virtual ~UserPort() = default;

    // The open dialog: the chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseTrackFile() = 0;
    // The system's default beep.
    virtual void Beep() = 0;
    // The modal error dialog (title "Error", error icon, one OK button).
    virtual void ShowError(const std::string& text) = 0;
    // The runtime's I/O error report for a failed file operation.
    virtual void ShowIoError(const std::string& text) = 0;
    // Appends one line to the log.
    virtual void AddLogLine(const std::string& line) = 0;
    // Repaints the whole window at once.
    virtual void RepaintNow() = 0;
};

}  // namespace virelap
