#include "files/stage.h"

namespace virelap {

StageResult Refuse(UserPort& port, const std::string& text) {
    port.Beep();
    return RefuseWithoutBeep(port, text);
}

StageResult RefuseWithoutBeep(UserPort& port, const std::string& text) {
    port.ShowError(text);
    return OpenOutcome::Refused;
}

StageResult CheckIo(UserPort& port, const IoStatus& status) {
    if (status.ok()) return kGoOn;
    port.ShowIoError(status.Text());
    return OpenOutcome::IoFailed;
}

}  // namespace virelap
