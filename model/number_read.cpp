// ReadDouble of number_text.h.
#include <algorithm>
#include <cstdint>

#include "model/number_scaling.h"
#include "model/number_text.h"

namespace virelap {

namespace {

using number_scaling::BigUnsigned;
using number_scaling::BitLength;
using number_scaling::kMaxExactPowerOfFive;
using number_scaling::kMinPowerOfFive;
using number_scaling::kPowersOfFive;
using number_scaling::Wide;

constexpr int kKeptDigits = 19;  // as many as a uint64_t always holds
// Every double and every half-way point between two has at most 768
// significant digits; digits beyond these only tell whether there are more.
constexpr int kExactDigits = 800;
constexpr int64_t kExponentLimit = int64_t{1} << 40;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether [p, last) starts with word (lower case), in any letter case.
bool StartsWith(const char* p, const char* last, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last || Lower(*p) != *word) return false;
    }
    return true;
}

// The digits of a number: those of its mantissa, the leading ones in a
// uint64_t, and the exponent of the last of those.
struct DecimalText {
    const char* digitsBegin = nullptr;
    const char* digitsEnd = nullptr;
    uint64_t kept = 0;
    int keptCount = 0;
    int64_t exponent = 0;     // of the last kept digit
    bool moreDigits = false;  // a digit other than 0 after the kept ones
};

// "inf", "infinity", "nan" and "nan(chars)"; nullptr when p starts none.
const char* ReadSpecial(const char* p, const char* last, bool negative, double& value) {
    constexpr uint64_t kSign = uint64_t{1} << 63;
    const uint64_t sign = negative ? kSign : 0;
    if (StartsWith(p, last, "inf")) {
        value = BitCast<double>(sign | 0x7FF0000000000000ull);
        return StartsWith(p + 3, last, "inity") ? p + 8 : p + 3;
    }
    if (!StartsWith(p, last, "nan")) return nullptr;
    value = BitCast<double>(sign | 0x7FF8000000000000ull);
    p += 3;
    if (p == last || *p != '(') return p;
    for (const char* c = p + 1; c != last; ++c) {
        if (*c == ')') return c + 1;
        if (!IsDigit(*c) && !(Lower(*c) >= 'a' && Lower(*c) <= 'z') && *c != '_') break;
    }
    return p;
}

// The mantissa and exponent; nullptr when there is no digit.
const char* ReadDecimal(const char* p, const char* last, DecimalText& text) {
    text.digitsBegin = p;
    bool anyDigit = false;
    bool pointSeen = false;
    for (; p != last; ++p) {
        if (*p == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (!IsDigit(*p)) break;
        anyDigit = true;
        const int digit = *p - '0';
        if (text.keptCount == 0 && digit == 0) {
            if (pointSeen) --text.exponent;  // a leading zero
        } else if (text.keptCount < kKeptDigits) {
            text.kept = text.kept * 10 + static_cast<uint64_t>(digit);
            ++text.keptCount;
            if (pointSeen) --text.exponent;
        } else {
            text.moreDigits = text.moreDigits || digit != 0;
            if (!pointSeen) ++text.exponent;
        }
    }
    if (!anyDigit) return nullptr;
    text.digitsEnd = p;
    if (p == last || Lower(*p) != 'e') return p;
    const char* e = p + 1;
    const bool negative = e != last && *e == '-';
    if (e != last && (*e == '-' || *e == '+')) ++e;
    if (e == last || !IsDigit(*e)) return p;
    int64_t exponent = 0;
    for (; e != last && IsDigit(*e); ++e) {
        exponent = std::min(exponent * 10 + (*e - '0'), kExponentLimit);
    }
    text.exponent += negative ? -exponent : exponent;
    return e;
}

// How the value compares with the half-way point (2·mantissa + 1)·2^(exponent - 1),
// from all its digits.
int CompareWithHalfWay(const DecimalText& text, uint64_t mantissa, int exponent) {
    BigUnsigned digits;
    int count = 0;
    bool more = false;
    uint32_t chunk = 0;
    int chunkDigits = 0;
    const auto take = [&](uint32_t digit) {
        chunk = chunk * 10 + digit;
        if (++chunkDigits == 9) {
            digits.MultiplySmall(1000000000u);
            digits.AddSmall(chunk);
            chunk = 0;
            chunkDigits = 0;
        }
        ++count;
    };
    for (const char* p = text.digitsBegin; p != text.digitsEnd; ++p) {
        if (!IsDigit(*p) || (count == 0 && *p == '0')) continue;
        if (count < kExactDigits) {
            take(static_cast<uint32_t>(*p - '0'));
        } else {
            more = more || *p != '0';
        }
    }
    // Any digit between the last kept one and the next keeps the value on
    // the same side of every half-way point.
    if (more) take(1);
    digits.MultiplySmall(static_cast<uint32_t>(number_scaling::kPowersOfTen[chunkDigits]));
    digits.AddSmall(chunk);
    // digits·10^digitsExponent against (2m + 1)·2^(exponent - 1)
    const int64_t digitsExponent = text.exponent + text.keptCount - count;
    BigUnsigned halfWay(2 * mantissa + 1);
    const int power = static_cast<int>(digitsExponent);
    if (power >= 0) {
        digits.MultiplyPowerOfFive(power);
    } else {
        halfWay.MultiplyPowerOfFive(-power);
    }
    const int twos = power - (exponent - 1);
    if (twos >= 0) {
        digits.ShiftLeft(twos);
    } else {
        halfWay.ShiftLeft(-twos);
    }
    return Compare(digits, halfWay);
}

// The bits of the double nearest the text's value, with 0 for one that
// rounds to zero and ~0 for one beyond the largest double.
uint64_t NearestDouble(const DecimalText& text) {
    constexpr uint64_t kUnderflow = 0;
    constexpr uint64_t kOverflow = ~uint64_t{0};
    const int64_t leading = text.exponent + text.keptCount - 1;  // of the first digit
    if (leading >= 309) return kOverflow;                        // 10^309 and more
    if (leading < -325) return kUnderflow;  // below 10^-325, under half the least double
    const int q = static_cast<int>(text.exponent);
    const int shift = std::countl_zero(text.kept);
    const auto& power = kPowersOfFive[static_cast<size_t>(q - kMinPowerOfFive)];
    // value ≈ kept·2^shift · 5^q·2^q / 2^shift: product·2^scale
    const Wide product = number_scaling::Multiply(text.kept << shift, power);
    const int scale = q + power.exponent - shift;
    const int top = BitLength(product) - 1;
    const int binaryExponent = top + scale;
    if (binaryExponent > 1023) return kOverflow;
    const int lastBitExponent = std::max(binaryExponent - 52, -1074);
    const int lastBit = lastBitExponent - scale;  // in product
    // Below 2^(lastBitExponent - 2): rounds to zero, whatever the table's error.
    if (lastBit > top + 2) return kUnderflow;
    const uint64_t mantissa = number_scaling::Bits64(product, lastBit);
    const int halfBit = lastBit - 1;
    const bool aboveHalf = number_scaling::Bits64(product, halfBit) & 1;
    const bool belowHalfBit = number_scaling::AnyBitBelow(product, halfBit);
    bool up = false;
    if (q >= 0 && q <= kMaxExactPowerOfFive && !text.moreDigits) {
        up = aboveHalf && (belowHalfBit || (mantissa & 1) != 0);
    } else {
        // The product lies below the value by less than 2^errorBits: the
        // table's 2 units times kept·2^shift, and with more digits than
        // kept, 2^shift·(5^q + 2) more.
        const int errorBits = text.moreDigits ? 134 : 65;
        bool open = false;
        if (aboveHalf) {
            open = !belowHalfBit;
        } else {
            // below half by more than the error unless all bits between are ones
            bool allOnes = true;
            for (int at = errorBits; at < halfBit && allOnes; at += 64) {
                const int count = std::min(64, halfBit - at);
                const uint64_t mask = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
                allOnes = (number_scaling::Bits64(product, at) & mask) == mask;
            }
            open = halfBit <= errorBits || allOnes;
        }
        if (open) {
            const int order = CompareWithHalfWay(text, mantissa, lastBitExponent);
            up = order > 0 || (order == 0 && (mantissa & 1) != 0);
        } else {
            up = aboveHalf;
        }
    }
    const uint64_t rounded = mantissa + (up ? 1 : 0);
    // A subnormal's bits are its mantissa; rounding up into 2^52 gives the
    // least normal double, and a normal mantissa rounding up into 2^53 the next
    // binade, through the carry.
    const uint64_t bits = binaryExponent < -1022
                              ? rounded
                              : (static_cast<uint64_t>(binaryExponent + 1022) << 52) + rounded;
    if (bits >= 0x7FF0000000000000ull) return kOverflow;
    return bits;
}

}  // namespace

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (const char* end = ReadSpecial(p, last, negative, value)) return {end, std::errc()};
    DecimalText text;
    const char* end = ReadDecimal(p, last, text);
    if (end == nullptr) return {first, std::errc::invalid_argument};
    uint64_t bits = 0;
    if (text.keptCount != 0) {
        bits = NearestDouble(text);
        if (bits == 0 || bits == ~uint64_t{0}) return {end, std::errc::result_out_of_range};
    }
    value = BitCast<double>(bits | (negative ? uint64_t{1} << 63 : 0));
    return {end, std::errc()};
}

}  // namespace virelap
