// The --json report: the opens as they went and the state the last one left.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "session/state.h"
#include "tools/dump/open_record.h"

namespace virelap::dump {

class JsonWriter;

// One open as an object: its path, whether it completed, beeps and dialogs.
void WriteOpenRecord(JsonWriter& json, const OpenRecord& open);

void WriteJsonReport(std::ostream& out, const std::vector<OpenRecord>& opens,
                     const std::vector<std::string>& log, const State& state);

}  // namespace virelap::dump
