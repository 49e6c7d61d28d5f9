#include "geometry/fixed_text.h"

#include <charconv>
#include <iterator>

namespace virelap {

std::string FixedText(double value, int decimals) {
    char buffer[400];  // the digits of the largest double, and its decimals
    const std::to_chars_result end = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                                   std::chars_format::fixed, decimals);
    std::string text(std::begin(buffer), end.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace virelap
