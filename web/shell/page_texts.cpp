#include "web/shell/page_texts.h"

#include <ctime>

#include "files/track_path.h"

namespace virelap::web {

std::string PageTitle(const std::string& path) {
    if (path.empty()) return "Virelap";
    return FileNamePart(path) + " - Virelap";
}

ClockTime LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace virelap::web
