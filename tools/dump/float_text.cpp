#include "tools/dump/float_text.h"

#include <cstdio>

namespace virelap::dump {

std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

}  // namespace virelap::dump
