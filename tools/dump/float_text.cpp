/*
 * Hands floats to the nine-digit formatter, for a string or a caller's buffer.
 */
#include "tools/dump/float_text.h"

#include "model/number_text.h"

namespace virelap::dump {

std::string FloatText(float value) {
    return NineDigitsText(value);
}

char* WriteFloatText(char* out, float value) {
    return WriteNineDigits(out, value);
}

}  // namespace virelap::dump
