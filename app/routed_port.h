// One open's way to the user: the path it opens (or the dialog's answer), and
// where its messages go. An open with nobody waiting for it, such as the
// automatic reload after a change on disk, shows no box and no beep: its
// message is only kept, for the status line.
#pragma once

#include <optional>
#include <string>

#include "files/user_port.h"

namespace virelap {

enum class MessageRoute { Boxes, StatusLineOnly };

class RoutedPort : public UserPort {
  public:
    // Without a path, the file choice is the window's dialog.
    RoutedPort(UserPort& window, std::optional<std::string> path, MessageRoute route)
        : window_(window), path_(std::move(path)), route_(route) {}

    std::optional<std::string> ChooseTrackFile() override;
    void Beep() override;
    void ShowError(const std::string& text, const std::optional<std::string>& file) override;
    void ShowIoError(const std::string& text, const std::string& file) override;
    void AddLogLine(const std::string& line) override { window_.AddLogLine(line); }
    void RepaintNow() override { window_.RepaintNow(); }

    // The path the open read, once it was chosen.
    const std::optional<std::string>& Chosen() const { return path_; }
    // The message that ended the open, if one did.
    const std::string& Message() const { return message_; }
    // The file that message is about, where its text names none.
    const std::optional<std::string>& MessageFile() const { return messageFile_; }

  private:
    UserPort& window_;
    std::optional<std::string> path_;
    MessageRoute route_;
    std::string message_;
    std::optional<std::string> messageFile_;
};

}  // namespace virelap
