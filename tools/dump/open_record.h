// What virelap-dump keeps of each open: the PATH as given, whether it
// completed, and the box it would have shown; and how it echoes an open as
// it goes when no JSON is asked for.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "session/open_result.h"

namespace virelap::dump {

struct OpenRecord {
    std::string path;  // as given on the command line
    bool completed = false;
    int beeps = 0;
    std::vector<UserMessage> dialogs;
};

OpenRecord RecordOpen(const std::string& path, const OpenResult& result);

// The open's log lines to log, then its message to errors as "error: TEXT";
// a null stream gets nothing. Flushed, so that both keep their order on one
// terminal.
void EchoOpen(const OpenResult& result, std::ostream* log, std::ostream* errors);

}  // namespace virelap::dump
