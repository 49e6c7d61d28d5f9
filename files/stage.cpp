#include "files/stage.h"

#include <utility>

namespace virelap {

StageResult Refuse(std::string text) {
    return OpenStop{OpenOutcome::Refused,
                    {UserMessage::Kind::Error, std::move(text), std::nullopt, true}};
}

StageResult RefuseWithoutBeep(std::string text, std::string file) {
    return OpenStop{OpenOutcome::Refused,
                    {UserMessage::Kind::Error, std::move(text), std::move(file), false}};
}

StageResult CheckIo(const InputFile& file, const IoStatus& status) {
    if (status.ok()) return kGoOn;
    return OpenStop{OpenOutcome::IoFailed,
                    {UserMessage::Kind::Io, status.Text(), file.Path(), false}};
}

}  // namespace virelap
