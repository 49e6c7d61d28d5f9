#include "tools/dump/open_record.h"

namespace virelap::dump {

OpenRecord RecordOpen(const std::string& path, const OpenResult& result) {
    OpenRecord record{path, result.Completed(), 0, {}};
    if (result.Message) {
        record.beeps = result.Message->beep ? 1 : 0;
        record.dialogs.push_back(*result.Message);
    }
    return record;
}

void EchoOpen(const OpenResult& result, std::ostream* log, std::ostream* errors) {
    if (log != nullptr) {
        for (const std::string& line : result.Log) *log << line << '\n';
        log->flush();
    }
    if (errors != nullptr && result.Message) {
        *errors << "error: " << result.Message->text << std::endl;
    }
}

}  // namespace virelap::dump
