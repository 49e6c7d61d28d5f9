#include "app/path_dialogs.h"

#include <cstdio>

namespace virelap {

void PathDialogs::ShowError(QWidget*, const QString& text) {
    failed_ = true;
    if (!program_.empty()) std::fprintf(stderr, "%s: %s\n", program_.c_str(), qPrintable(text));
}

}  // namespace virelap
