// The open command runs in stages; each either lets the command go on or ends
// it, with the outcome and what the user must be told.
#pragma once

#include <optional>
#include <string>

#include "files/input_file.h"
#include "files/io_status.h"
#include "files/open_outcome.h"

namespace virelap {

struct OpenStop {
    OpenOutcome outcome = OpenOutcome::Refused;
    UserMessage message;
};

using StageResult = std::optional<OpenStop>;
inline constexpr std::nullopt_t kGoOn = std::nullopt;

// A file that is not what the viewer expects: a beep, then the error box. A
// text that names no file gets the file's path, which the box names beside it.
StageResult Refuse(std::string text, std::optional<std::string> file = std::nullopt);
// The lap-file version messages come without a beep. Their text names no
// file, so the box names `file` beside it.
StageResult RefuseWithoutBeep(std::string text, std::string file);
// Goes on when status is ok; otherwise ends with its I/O error report, which
// names the file beside the text.
StageResult CheckIo(const InputFile& file, const IoStatus& status);

}  // namespace virelap
