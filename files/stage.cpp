/*
 * Builds the outcome and message with which a stage ends the open command. The flag after the
 * file, true in Refuse alone, is what asks for the beep.
 */
#include "files/stage.h"

#include <utility>

namespace virelap {

StageResult Refuse(std::string text, std::optional<std::string> file) {
    return OpenStop{
        OpenOutcome::Refused,
        {UserMessage::Kind::Error, std::move(text), std::move(file), true, std::nullopt}};
}

StageResult RefuseWithoutBeep(std::string text, std::string file) {
    return OpenStop{
        OpenOutcome::Refused,
        {UserMessage::Kind::Error, std::move(text), std::move(file), false, std::nullopt}};
}

StageResult CheckIo(const InputFile& file, const IoStatus& status) {
    // The report's text is fetched only for a failure.
    if (status.ok()) return kGoOn;
    return OpenStop{OpenOutcome::IoFailed,
                    {UserMessage::Kind::Io, status.Text(), file.Path(), false, std::nullopt}};
}

}  // namespace virelap
