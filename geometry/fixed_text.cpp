/*
 * Rounds first, then judges the sign on the written digits: -0.00004 to four decimals becomes
 * 0.0000.
 */
#include "geometry/fixed_text.h"

#include "model/number_text.h"

namespace virelap {

std::string FigureText(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace virelap
