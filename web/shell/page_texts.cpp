/*
 * Breaks the current system time down into local hours, minutes and seconds.
 */
#include "web/shell/page_texts.h"

#include <ctime>

namespace virelap::web {

ClockTime LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace virelap::web
