// How an open ends, and what it tells the user when a file ends it early.
#pragma once

#include <optional>
#include <string>

namespace virelap {

enum class OpenOutcome {
    Refused,    // a file is not what the viewer expects
    IoFailed,   // a file operation failed
    Completed,  // the track was read and the scene rebuilt
};

// The error box that ends an open: title "Error", one OK button, the system's
// text, after the system's beep where beep is set.
struct UserMessage {
    enum class Kind {
        Error,  // a refusal: the file is not what the viewer expects
        Io,     // the runtime's report of a failed file operation
    };
    Kind kind = Kind::Error;
    std::string text;
    // The path of the file it is about, as opened, where the text names none;
    // the box shows its name and folder beside the text.
    std::optional<std::string> file;
    bool beep = false;
    // What the box explains below the text, where the text alone does not
    // say what is wrong ("HARBOUR is a folder, not a track file.").
    std::optional<std::string> detail;

    friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

}  // namespace virelap
