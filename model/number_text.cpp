#include "model/number_text.h"

#include <dragonbox/dragonbox.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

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

// The two digits of value < 100 at out.
void WritePair(char* out, uint32_t value) {
    std::memcpy(out, kDigitPairs + size_t{2} * value, 2);
}

// The `count` lowest digits of value, leading zeros included, ending at end;
// returns the digits above them. Eight at a time in four pairs, whose
// divisions do not wait for each other.
uint64_t WriteDigitsBefore(char* end, uint64_t value, int count) {
    for (; count >= 8; count -= 8) {
        const auto eight = static_cast<uint32_t>(value % 100000000);
        value /= 100000000;
        const uint32_t high = eight / 10000;
        const uint32_t low = eight % 10000;
        end -= 8;
        WritePair(end, high / 100);
        WritePair(end + 2, high % 100);
        WritePair(end + 4, low / 100);
        WritePair(end + 6, low % 100);
    }
    for (; count >= 2; count -= 2) {
        end -= 2;
        WritePair(end, static_cast<uint32_t>(value % 100));
        value /= 100;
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

// e+XX, e-XX, e+XXX.
char* WriteExponent(char* out, int exponent) {
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 10) return WriteUnsigned(out, static_cast<uint64_t>(magnitude));
    *out++ = '0';
    *out++ = static_cast<char>('0' + magnitude);
    return out;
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
    return WriteExponent(out, exponent);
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

// The same value, its digits perhaps followed by zeros, which is quicker
// where they are rounded off.
[[gnu::always_inline]] inline auto ShortestDecimalToRound(double value) {
    return jkj::dragonbox::to_decimal(value, jkj::dragonbox::policy::sign::ignore,
                                      jkj::dragonbox::policy::trailing_zero::ignore);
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

// ---- Rounded ------------------------------------------------------------------

// How far below the first digit of the shortest digits a rounding may lie
// for RoundedAt.
constexpr int kMaxPlacesBelowFirstDigit = 13;

// What a rounding gives where only the digits of {fmt} can tell.
constexpr uint64_t kUndecided = ~uint64_t{0};

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The value's magnitude, which lies at the half-way point
// (2·kept + 1)·10^place / 2 or beside it, rounded half to even at 10^place:
// kept or kept + 1. One fused multiply-add tells on which side it lies (its
// one rounding keeps the sign); kUndecided where that needs a power of ten that
// a double does not hold.
uint64_t RoundHalfWay(double magnitude, uint64_t kept, int place) {
    const auto halfWay = static_cast<double>(10 * kept + 5);  // times 10^(place-1)
    const int power = place - 1;
    double above = 0;  // of the sign of magnitude minus the half-way point
    if (power >= 0 && power < static_cast<int>(kExactPowersOfTen.size())) {
        above = -std::fma(halfWay, kExactPowersOfTen[static_cast<size_t>(power)], -magnitude);
    } else if (power < 0 && -power < static_cast<int>(kExactPowersOfTen.size())) {
        above = std::fma(magnitude, kExactPowersOfTen[static_cast<size_t>(-power)], -halfWay);
    } else {
        return kUndecided;
    }
    return kept + (above > 0 || (above == 0 && (kept & 1) != 0) ? 1 : 0);
}

// digits rounded half to even at their kDropped-th digit, in units of it (of
// 10^place); see RoundedAt. A division by a constant is several times quicker
// than one by a variable.
template <size_t kDropped>
[[gnu::always_inline]] inline uint64_t RoundOff(uint64_t digits, double magnitude, int place) {
    constexpr uint64_t kUnit = kPowersOfTen[kDropped];
    const uint64_t kept = digits / kUnit;
    const uint64_t rest = digits % kUnit;
    if (rest * 2 == kUnit) return RoundHalfWay(magnitude, kept, place);
    return kept + (rest * 2 > kUnit ? 1 : 0);
}

// RoundOff<dropped>, for 1 to 17 (a double's shortest digits are at most 17),
// as one switch.
template <size_t... kIndex>
[[gnu::always_inline]] inline uint64_t RoundOffAt(int dropped, uint64_t digits, double magnitude,
                                                  int place, std::index_sequence<kIndex...>) {
    uint64_t rounded = kUndecided;
    (void)((dropped == static_cast<int>(kIndex) + 1 &&
            (rounded = RoundOff<kIndex + 1>(digits, magnitude, place), true)) ||
           ...);
    return rounded;
}

// The magnitude of a finite value other than zero rounded half to even at
// 10^place, in units of 10^place, from its shortest digits,
// digits·10^exponent (count digits, perhaps followed by zeros), with place at
// most kMaxPlacesBelowFirstDigit below their first; kUndecided where the
// digits of {fmt} must tell.
//
// The value and its shortest digits both lie in the range of decimals that
// read back as the value, which is narrower than |value|·2^-52 or 2^-1074:
// here narrower than 10^(place-1). So the range holds at most one point with
// a digit at 10^(place-1), and the shortest digits, having no more digits
// than it, are that point where there is one. A half-way point between two
// roundings is such a point: where it lies in the range, the shortest digits
// are it, and RoundHalfWay tells the value's side. Elsewhere no half-way
// point lies between the value and its shortest digits, and they round alike.
uint64_t RoundedAt(double magnitude, uint64_t digits, int count, int exponent, int place) {
    const int dropped = place - exponent;
    if (dropped <= 0) return digits * kPowersOfTen[static_cast<size_t>(-dropped)];
    if (dropped > count) return 0;  // below a tenth of the unit
    return RoundOffAt(dropped, digits, magnitude, place, std::make_index_sequence<17>{});
}

// The nine significant digits of a float from 10^-4 to 10^9, rounded half to
// even, with exponent that of the first: |value|·10^(8 - exponent) in a
// double, where it is exact (the float's 24 bits times 5^12 and less stay
// below 2^53), split into its whole part and the exact rest. kUndecided
// elsewhere. The most common case, and quicker than the shortest digits.
uint64_t NineDigitsByProduct(float value, int& exponent) {
    // floor(log10 |value|) or one less, from the binary exponent.
    const int binary = static_cast<int>((BitCast<uint32_t>(value) >> 23) & 0xFF) - 127;
    exponent = (binary * 78913) >> 18;  // floor(binary·log10(2))
    if (exponent < -4 || exponent > 8) return kUndecided;
    const double magnitude = std::abs(static_cast<double>(value));
    double scaled = magnitude * kExactPowersOfTen[static_cast<size_t>(8 - exponent)];
    if (scaled >= 1e9) {
        if (exponent == 8) return kUndecided;
        ++exponent;
        scaled = magnitude * kExactPowersOfTen[static_cast<size_t>(8 - exponent)];
    }
    const auto whole = static_cast<uint64_t>(scaled);
    const double rest = scaled - static_cast<double>(whole);
    return whole + (rest > 0.5 || (rest == 0.5 && (whole & 1) != 0) ? 1 : 0);
}

// magnitude·10^decimals rounded half to even, where its product in a double
// tells: below 2^52 the points half-way between two whole numbers are
// doubles, and rounding the exact product to a double never takes it past
// one, so a product off such a point lies on the same side of it as the
// exact one (and may lie in the next unit near 0 or 1, but rounds to the same
// one). kUndecided where the product is such a point, where it is 2^52 or
// more, and where the power of ten is not exact. The most common case, and
// quicker than the shortest digits.
uint64_t FixedUnitsByProduct(double magnitude, int decimals) {
    if (decimals >= static_cast<int>(kExactPowersOfTen.size())) return kUndecided;
    const double product = magnitude * kExactPowersOfTen[static_cast<size_t>(decimals)];
    if (!(product < 0x1p52)) return kUndecided;
    const auto whole = static_cast<uint64_t>(static_cast<int64_t>(product));
    const double fraction = product - static_cast<double>(static_cast<int64_t>(whole));
    if (fraction == 0.5) return kUndecided;
    return whole + (fraction > 0.5 ? 1 : 0);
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
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    if (std::isfinite(value) && value != 0) {
        uint64_t units = FixedUnitsByProduct(std::abs(value), decimals);
        if (units == kUndecided) {
            const auto decimal = ShortestDecimalToRound(value);
            const int count = DigitCount(decimal.significand);
            if (count + decimal.exponent - 1 + decimals <= kMaxPlacesBelowFirstDigit) {
                units = RoundedAt(std::abs(value), decimal.significand, count, decimal.exponent,
                                  -decimals);
            }
        }
        if (units != kUndecided) {
            if (std::signbit(value)) *out++ = '-';
            if (decimals == 0) return WriteUnsigned(out, units);
            return WriteFraction(out, units, DigitCount(units), -decimals);
        }
    }
    return fmt::format_to(out, FMT_COMPILE("{:.{}f}"), value, decimals);
}

char* WriteNineDigits(char* out, float value) {
    const auto wide = static_cast<double>(value);
    if (std::isfinite(wide) && wide != 0) {
        int exponent = 0;  // of the first digit
        uint64_t units = NineDigitsByProduct(value, exponent);
        if (units == kUndecided) {
            const auto decimal = ShortestDecimalToRound(wide);
            const int count = DigitCount(decimal.significand);
            exponent = count + decimal.exponent - 1;
            // As 17 digits, so that the rounding always drops 8 (the same
            // branch every time).
            const uint64_t digits17 =
                decimal.significand * kPowersOfTen[static_cast<size_t>(17 - count)];
            units = RoundOff<8>(digits17, std::abs(wide), exponent - 8);
        }
        if (units != kUndecided) {
            if (std::signbit(value)) *out++ = '-';
            uint64_t digits = units;
            if (digits == kPowersOfTen[9]) {
                digits = kPowersOfTen[8];
                ++exponent;
            }
            // The nine digits, then as many as are not trailing zeros.
            char nine[9];
            WriteDigitsBefore(nine + 9, digits, 9);
            int kept = 9;
            while (nine[kept - 1] == '0') --kept;
            if (exponent < -4 || exponent >= 9) {
                *out++ = nine[0];
                if (kept > 1) {
                    *out++ = '.';
                    out = std::copy_n(nine + 1, kept - 1, out);
                }
                return WriteExponent(out, exponent);
            }
            if (exponent < 0) {
                *out++ = '0';
                *out++ = '.';
                return std::copy_n(nine, kept, WriteZeros(out, -exponent - 1));
            }
            const int whole = exponent + 1;
            out = std::copy_n(nine, whole, out);
            if (kept <= whole) return out;
            *out++ = '.';
            return std::copy_n(nine + whole, kept - whole, out);
        }
    }
    return fmt::format_to(out, FMT_COMPILE("{:.9g}"), wide);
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
