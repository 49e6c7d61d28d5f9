// What the user was told, gathered from the values that opens and builds
// return, in the order a window shows them: each open's log lines, then its
// beep and its box. Tests read it as the user would have seen it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/open_result.h"

namespace virelap::testing {

struct Dialog {
    enum class Kind { Error, Io };
    Kind kind;
    std::string text;
    friend bool operator==(const Dialog&, const Dialog&) = default;
};

struct Told {
    std::vector<std::string> log{""};  // the log starts with one empty line
    std::vector<Dialog> dialogs;
    // The file each dialog names beside its text, in the order of dialogs.
    std::vector<std::optional<std::string>> dialogFiles;
    std::vector<std::string> events;  // "beep", "error:TEXT", "io:TEXT", "log:LINE"
    int beeps = 0;

    void Add(const LogLines& lines) {
        for (const std::string& line : lines) {
            log.push_back(line);
            events.push_back("log:" + line);
        }
    }
    // Returns the result, so that a test can keep it too.
    const OpenResult& Add(const OpenResult& result) {
        Add(result.Log);
        if (const std::optional<UserMessage>& message = result.Message) {
            if (message->beep) {
                ++beeps;
                events.push_back("beep");
            }
            const bool io = message->kind == UserMessage::Kind::Io;
            dialogs.push_back({io ? Dialog::Kind::Io : Dialog::Kind::Error, message->text});
            dialogFiles.push_back(message->file);
            events.push_back((io ? "io:" : "error:") + message->text);
        }
        return result;
    }
};

}  // namespace virelap::testing
