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

// "error: NAME (in FOLDER): TEXT" for a message of the open of path: NAME is
// the file the message is about and FOLDER the absolute folder it lies in.
// That file is the message's own where it names one (an I/O error, a lap
// file of another game); the other refusals are about the track data, or
// name their lap file in their text, and the line names the track file.
std::string ErrorLine(const std::string& path, const UserMessage& message);

// The open's log lines to log, then its message to errors as its ErrorLine;
// a null stream gets nothing. Flushed, so that both keep their order on one
// terminal.
void EchoOpen(const std::string& path, const OpenResult& result, std::ostream* log,
              std::ostream* errors);

}  // namespace virelap::dump
