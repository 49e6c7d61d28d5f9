/*
 * Makes captions readable in running text: "&View" and "Lap Li&ne Check" become "View > Lap Line
 * Check".
 */
#include "session/command_table.h"

namespace virelap {

std::string PlainCaption(std::string_view caption) {
    // Dots elsewhere in a caption stay.
    if (caption.ends_with("...")) caption.remove_suffix(3);
    std::string plain;
    for (const char c : caption) {
        if (c != '&') plain += c;
    }
    return plain;
}

std::string MenuPath(const CommandEntry& entry) {
    return PlainCaption(entry.Menu) + " > " + PlainCaption(entry.Caption);
}

}  // namespace virelap
