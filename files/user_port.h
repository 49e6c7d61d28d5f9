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
    // The modal error dialog (title "Error", error icon, one OK button). A
    // text that names no file comes with the path of the file it is about, as
    // opened, which the dialog shows beside the text.
    virtual void ShowError(const std::string& text, const std::optional<std::string>& file) = 0;
    // The runtime's I/O error report for a failed operation on `file` (the
    // path as opened), which the report shows beside the text.
    virtual void ShowIoError(const std::string& text, const std::string& file) = 0;
    // Appends one line to the log.
    virtual void AddLogLine(const std::string& line) = 0;
    // Repaints the whole window at once.
    virtual void RepaintNow() = 0;
};

}  // namespace virelap
