// A user port that answers the file choice from a queue and records
// everything else, so tests read what the user would have seen.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "files/user_port.h"

namespace virelap::testing {

struct Dialog {
    enum class Kind { Error, Io };
    Kind kind;
    std::string text;
    friend bool operator==(const Dialog&, const Dialog&) = default;
};

class RecordingPort : public UserPort {
  public:
    std::deque<std::optional<std::string>> choices;  // nullopt = cancel
    std::vector<std::string> log{""};                // the log starts with one empty line
    std::vector<Dialog> dialogs;
    // The file each dialog names beside its text, in the order of dialogs.
    std::vector<std::optional<std::string>> dialogFiles;
    std::vector<std::string> events;  // "beep", "error:TEXT", "io:TEXT", "log:LINE", "repaint"
    int beeps = 0;
    int repaints = 0;

    std::optional<std::string> ChooseTrackFile() override {
        if (choices.empty()) return std::nullopt;
        auto choice = choices.front();
        choices.pop_front();
        return choice;
    }
    void Beep() override {
        ++beeps;
        events.push_back("beep");
    }
    void ShowError(const std::string& text, const std::optional<std::string>& file) override {
        dialogs.push_back({Dialog::Kind::Error, text});
        dialogFiles.push_back(file);
        events.push_back("error:" + text);
    }
    void ShowIoError(const std::string& text, const std::string& file) override {
        dialogs.push_back({Dialog::Kind::Io, text});
        dialogFiles.push_back(file);
        events.push_back("io:" + text);
    }
    void AddLogLine(const std::string& line) override {
        log.push_back(line);
        events.push_back("log:" + line);
    }
    void RepaintNow() override {
        ++repaints;
        events.push_back("repaint");
    }
};

}  // namespace virelap::testing
