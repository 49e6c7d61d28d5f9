// The open command runs in stages; each either lets the command go on or ends
// it, after telling the user why, with the outcome the command returns.
#pragma once

#include <optional>
#include <string>

#include "files/input_file.h"
#include "files/io_status.h"
#include "files/open_outcome.h"
#include "files/user_port.h"

namespace virelap {

using StageResult = std::optional<OpenOutcome>;
inline constexpr StageResult kGoOn = std::nullopt;

// A file that is not what the viewer expects: a beep, then the error dialog.
StageResult Refuse(UserPort& port, const std::string& text);
// The lap-file version messages come without a beep. Their text names no
// file, so the dialog names `file` beside it.
StageResult RefuseWithoutBeep(UserPort& port, const std::string& text, const std::string& file);
// Goes on when status is ok; otherwise shows its I/O error report, which
// names the file beside the text.
StageResult CheckIo(UserPort& port, const InputFile& file, const IoStatus& status);

}  // namespace virelap
