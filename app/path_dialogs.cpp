/*
 * Notes that an error occurred, and prints its texts to stderr when a program name was given.
 */
#include "app/path_dialogs.h"

#include <cstdio>

namespace virelap {

void PathDialogs::ShowError(QWidget*, const QString& text, const QString& informativeText) {
    failed_ = true;
    if (program_.empty()) return;
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), qPrintable(text));
    if (!informativeText.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(informativeText));
}

}  // namespace virelap
