// What a virelap-dump JSON report holds, checked the same way wherever a test
// reads one.
#pragma once

#include "tools/strict_json.h"

namespace virelap::testing {

void ExpectPoint(const JsonValue& point, float x, float y, float z);
// The values a report shows before any build: the log's empty line, no
// traces, the follow range, progress bar, target and camera of start-up, and
// every line empty.
void ExpectStartUpReport(const JsonValue& report);

}  // namespace virelap::testing
