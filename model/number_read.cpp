// ReadDouble of number_text.h, over fast_float.
#include <fast_float/fast_float.h>

#include <cmath>

#include "model/number_text.h"

namespace virelap {

namespace {

// fast_float gives infinity for a number beyond the largest double and zero
// for one at or below half the least, where from_chars says
// result_out_of_range: whether [first, end), read as value, is such a number.
bool OutOfRange(const char* first, const char* end, double value) {
    const char* p = first + (*first == '-' ? 1 : 0);
    if (std::isinf(value)) return *p != 'i' && *p != 'I';
    if (value != 0) return false;
    // Zero from a mantissa with a digit other than 0.
    for (; p != end && *p != 'e' && *p != 'E'; ++p) {
        if (*p >= '1' && *p <= '9') return true;
    }
    return false;
}

}  // namespace

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    double read = 0.0;
    const fast_float::from_chars_result result = fast_float::from_chars(first, last, read);
    if (result.ec != std::errc()) return {result.ptr, result.ec};
    if (OutOfRange(first, result.ptr, read)) return {result.ptr, std::errc::result_out_of_range};
    value = read;
    return {result.ptr, std::errc()};
}

}  // namespace virelap
