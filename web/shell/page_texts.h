// The page's clock: the browser's local time, for what a reload says.
#pragma once

#include "session/status_text.h"

namespace virelap::web {

ClockTime LocalTime();

}  // namespace virelap::web
