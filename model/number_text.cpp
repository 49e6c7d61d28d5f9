#include "model/number_text.h"

#include <dragonbox/dragonbox.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace virelap {

namespace {

// ---- Digits ----------------------------------------------------------------

constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(uint64_t value) {
    // log10 from the bit length (1233 / 4096 is just below log10(2)), then one check.
    const int guess = (std::bit_width(value) * 1233) >> 12;
    return std::max(1, guess + (value >= kPowersOfTen[static_cast<size_t>(guess)] ? 1 : 0));
}

// The `count` lowest digits of value, leading zeros included, ending at end;
// returns the digits above them.
uint64_t WriteDigitsBefore(char* end, uint64_t value, int count) {
    for (; count >= 2; count -= 2) {
        const size_t pair = static_cast<size_t>(value % 100) * 2;
        value /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return value;
}

char* WriteUnsigned(char* out, uint64_t value) {
    const int count = DigitCount(value);
    WriteDigitsBefore(out + count, value, count);
    return out + count;
}

char* WriteZeros(char* out, int count) {
    std::fill_n(out, count, '0');
    return out + count;
}

// digits (count of them) times 10^exponent, exponent < 0: "12.34", "0.001234".
char* WriteFraction(char* out, uint64_t digits, int count, int exponent) {
    const int decimals = -exponent;
    if (decimals < count) {
        const int wholeDigits = count - decimals;
        const uint64_t whole = WriteDigitsBefore(out + count + 1, digits, decimals);
        out[wholeDigits] = '.';
        WriteDigitsBefore(out + wholeDigits, whole, wholeDigits);
        return out + count + 1;
    }
    *out++ = '0';
    *out++ = '.';
    out = WriteZeros(out, decimals - count);
    WriteDigitsBefore(out + count, digits, count);
    return out + count;
}

// d.ddde+XX for the count digits of digits, the first of them times 10^exponent.
char* WriteScientific(char* out, uint64_t digits, int count, int exponent) {
    WriteDigitsBefore(out + 1 + count, digits, count);
    out[0] = out[1];
    if (count > 1) {
        out[1] = '.';
        out += count + 1;
    } else {
        out += 1;
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 10) return WriteUnsigned(out, static_cast<uint64_t>(magnitude));
    *out++ = '0';
    *out++ = static_cast<char>('0' + magnitude);
    return out;
}

// ---- Shortest ----------------------------------------------------------------

// The sign, and then for zero, infinities and NaN the whole text, returning
// its end; nullptr for any other value.
template <typename Float>
[[gnu::always_inline]] inline char* WriteSignAndSpecial(char*& out, Float value) {
    if (std::signbit(value)) *out++ = '-';
    const char* text = nullptr;
    if (value == 0) {
        text = "0";
    } else if (std::isinf(value)) {
        text = "inf";
    } else if (std::isnan(value)) {
        text = "nan";
    } else {
        return nullptr;
    }
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

// A whole number is written in full, as printf would: all its digits count
// alike, so the nearest wins. Zero decimals of an exact value.
template <typename Float>
char* WriteWhole(char* out, Float magnitude) {
    return fmt::format_to(out, FMT_COMPILE("{:.0f}"), static_cast<double>(magnitude));
}

// Of the decimals that read back as the value, the one with the fewest
// digits, and of those the nearest, ties to even (Dragonbox); value is finite
// and not zero.
template <typename Float>
[[gnu::always_inline]] inline auto ShortestDecimal(Float value) {
    return jkj::dragonbox::to_decimal(value, jkj::dragonbox::policy::sign::ignore);
}

template <typename Float>
char* WriteShortestOf(char* out, Float value) {
    if (char* end = WriteSignAndSpecial(out, value)) return end;
    const auto decimal = ShortestDecimal(value);
    const uint64_t digits = decimal.significand;
    const int count = DigitCount(digits);
    const int exponent = decimal.exponent + count - 1;
    // The lengths of both notations; a tie goes to fixed.
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    int fixedLength = count + 1;
    if (decimal.exponent >= 0) {
        fixedLength = count + decimal.exponent;
    } else if (-decimal.exponent >= count) {
        fixedLength = 2 - decimal.exponent;
    }
    if (fixedLength > scientificLength) return WriteScientific(out, digits, count, exponent);
    if (decimal.exponent >= 0) return WriteWhole(out, std::abs(value));
    return WriteFraction(out, digits, count, decimal.exponent);
}

template <typename Text>
std::string TextOf(Text write) {
    char buffer[kFixedTextCapacity];
    return std::string(buffer, write(buffer));
}

}  // namespace

char* WriteShortest(char* out, float value) {
    return WriteShortestOf(out, value);
}

char* WriteShortest(char* out, double value) {
    return WriteShortestOf(out, value);
}

char* WriteShortestFixed(char* out, float value) {
    if (char* end = WriteSignAndSpecial(out, value)) return end;
    const auto decimal = ShortestDecimal(value);
    if (decimal.exponent >= 0) return WriteWhole(out, std::abs(value));
    return WriteFraction(out, decimal.significand, DigitCount(decimal.significand),
                         decimal.exponent);
}

char* WriteFixed(char* out, double value, int decimals) {
    return fmt::format_to(out, FMT_COMPILE("{:.{}f}"), value,
                          std::clamp(decimals, 0, kMaxFixedDecimals));
}

char* WriteNineDigits(char* out, float value) {
    return fmt::format_to(out, FMT_COMPILE("{:.9g}"), static_cast<double>(value));
}

std::string ShortestText(float value) {
    return TextOf([value](char* out) { return WriteShortest(out, value); });
}

std::string ShortestText(double value) {
    return TextOf([value](char* out) { return WriteShortest(out, value); });
}

std::string ShortestFixedText(float value) {
    return TextOf([value](char* out) { return WriteShortestFixed(out, value); });
}

std::string FixedText(double value, int decimals) {
    return TextOf([value, decimals](char* out) { return WriteFixed(out, value, decimals); });
}

std::string NineDigitsText(float value) {
    return TextOf([value](char* out) { return WriteNineDigits(out, value); });
}

}  // namespace virelap
