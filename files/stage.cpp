#include "files/stage.h"

namespace virelap {

StageResult Refuse(UserPort& port, const std::string& text) {
    port.Beep();
    port.ShowError(text, std::nullopt);
    return OpenOutcome::Refused;
}

StageResult RefuseWithoutBeep(UserPort& port, const std::string& text, const std::string& file) {
    port.ShowError(text, file);
    return OpenOutcome::Refused;
}

StageResult CheckIo(UserPort& port, const InputFile& file, const IoStatus& status) {
    if (status.ok()) return kGoOn;
    port.ShowIoError(status.Text(), file.Path());
    return OpenOutcome::IoFailed;
}

}  // namespace virelap
