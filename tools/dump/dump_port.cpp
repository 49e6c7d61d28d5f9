#include "tools/dump/dump_port.h"

#include <utility>

namespace virelap::dump {

void DumpPort::BeginOpen(const std::string& path) {
    opens_.push_back({path, false, 0, {}});
    pendingChoice_ = path;
}

std::optional<std::string> DumpPort::ChooseTrackFile() {
    // Asked a second time within one open, the user cancels.
    std::optional<std::string> choice;
    choice.swap(pendingChoice_);
    return choice;
}

void DumpPort::Beep() {
    if (!opens_.empty()) ++opens_.back().beeps;
}

void DumpPort::ShowError(const std::string& text, const std::optional<std::string>& file) {
    Record({DialogRecord::Kind::Error, text, file});
}

void DumpPort::ShowIoError(const std::string& text, const std::string& file) {
    Record({DialogRecord::Kind::Io, text, file});
}

void DumpPort::Record(DialogRecord record) {
    // Flushing both streams keeps log and dialogs in order on one terminal.
    if (logEcho_ != nullptr) logEcho_->flush();
    if (dialogEcho_ != nullptr) *dialogEcho_ << "error: " << record.text << std::endl;
    if (!opens_.empty()) opens_.back().dialogs.push_back(std::move(record));
}

void DumpPort::AddLogLine(const std::string& line) {
    log_.push_back(line);
    if (logEcho_ != nullptr) *logEcho_ << line << std::endl;
}

}  // namespace virelap::dump
