// What the error box explains below a message whose text alone does not say
// what is wrong: the texts stay the system's own ("I/O error 21", "Read
// beyond end of file"), the detail says what that means for this file.
#pragma once

#include <optional>
#include <string>

#include "files/open_outcome.h"

namespace virelap {

// Of the message that ended the open of trackPath (as chosen):
//   a folder where a file should be:  "HARBOUR is a folder, not a track file."
//                                     ("... not a lap file." for a lap file)
//   a track file (no archive) that ends before a track header would:
//     "The file is shorter than a GPL track's header; it is probably not a track."
// Nothing for any other message. Looks at the file the message is about.
std::optional<std::string> MessageDetail(const UserMessage& message, const std::string& trackPath);

// What a box shows below the message's text, one line each: its detail, then,
// for a text that names no file, "File: NAME" and "Folder: FOLDER" (no folder
// line for a path without one). Empty when there is nothing to add.
std::string InformativeText(const UserMessage& message);

}  // namespace virelap
