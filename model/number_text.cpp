#include "model/number_text.h"

#include <algorithm>
#include <cstdint>

#include "model/number_scaling.h"

namespace virelap {

namespace {

using number_scaling::BigScaled;
using number_scaling::BigUnsigned;
using number_scaling::BitLength;
using number_scaling::FloorLog10Pow2;
using number_scaling::Fraction;
using number_scaling::kPowersOfTen;
using number_scaling::Scale;
using number_scaling::Scaled;
using number_scaling::ScaleFast;
using number_scaling::Uint128;

// ---- Digits ----------------------------------------------------------------

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(uint64_t value) {
    // log10 from the bit length (1233 / 4096 is just below log10(2)), then one check.
    const int guess = (BitLength(value) * 1233) >> 12;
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

char* WriteUnsigned(char* out, Uint128 value) {
    constexpr uint64_t kTen19 = kPowersOfTen[19];
    if (value >> 64 == 0) return WriteUnsigned(out, static_cast<uint64_t>(value));
    out = WriteUnsigned(out, value / kTen19);
    WriteDigitsBefore(out + 19, static_cast<uint64_t>(value % kTen19), 19);
    return out + 19;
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

// ---- The binary value --------------------------------------------------------

template <typename Float>
struct Format;
template <>
struct Format<float> {
    using Bits = uint32_t;
    static constexpr int kFractionBits = 23;
    static constexpr int kBias = 127;
    static constexpr int kMaxBiased = 255;
    static constexpr int kDigits = 9;  // enough for any float to read back
};
template <>
struct Format<double> {
    using Bits = uint64_t;
    static constexpr int kFractionBits = 52;
    static constexpr int kBias = 1023;
    static constexpr int kMaxBiased = 2047;
    static constexpr int kDigits = 17;
};

enum class Kind : uint8_t { Zero, Finite, Infinite, NaN };

// |value| = mantissa·2^exponent.
struct Binary {
    Kind kind = Kind::Zero;
    bool negative = false;
    uint64_t mantissa = 0;
    int exponent = 0;
    // The next value below is nearer than the next above: the first of a binade.
    bool lowerIsNearer = false;
};

template <typename Float>
[[gnu::always_inline]] inline Binary Decompose(Float value) {
    using F = Format<Float>;
    const auto bits = BitCast<typename F::Bits>(value);
    Binary binary;
    binary.negative = (bits >> (sizeof bits * 8 - 1)) != 0;
    const uint64_t fraction = bits & ((typename F::Bits{1} << F::kFractionBits) - 1);
    const int biased = static_cast<int>((bits >> F::kFractionBits) & F::kMaxBiased);
    if (biased == F::kMaxBiased) {
        binary.kind = fraction == 0 ? Kind::Infinite : Kind::NaN;
    } else if (biased == 0) {
        binary.kind = fraction == 0 ? Kind::Zero : Kind::Finite;
        binary.mantissa = fraction;
        binary.exponent = 1 - F::kBias - F::kFractionBits;
    } else {
        binary.kind = Kind::Finite;
        binary.mantissa = fraction | (uint64_t{1} << F::kFractionBits);
        binary.exponent = biased - F::kBias - F::kFractionBits;
        binary.lowerIsNearer = fraction == 0 && biased > 1;
    }
    return binary;
}

// The sign, and then for zero, infinities and NaN the whole text, returning
// its end; nullptr for any other value.
[[gnu::always_inline]] inline char* WriteSignAndSpecial(char*& out, const Binary& binary) {
    if (binary.negative) *out++ = '-';
    if (binary.kind == Kind::Finite) return nullptr;
    const char* text =
        binary.kind == Kind::Zero ? "0" : (binary.kind == Kind::Infinite ? "inf" : "nan");
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

// The value itself, which is a whole number below 2^128.
Uint128 WholeValue(const Binary& binary) {
    return binary.exponent >= 0 ? Uint128{binary.mantissa} << binary.exponent
                                : Uint128{binary.mantissa >> -binary.exponent};
}

// floor(log10) of a finite value, or one less.
int DecimalExponentEstimate(const Binary& binary) {
    return FloorLog10Pow2(binary.exponent + BitLength(binary.mantissa) - 1);
}

// whole + fraction, rounded half to even.
uint64_t RoundOff(uint64_t whole, Fraction fraction) {
    const bool up =
        fraction == Fraction::AboveHalf || (fraction == Fraction::Half && (whole & 1) != 0);
    return whole + (up ? 1 : 0);
}

// kept + (lastDigit + rest) / 10, rounded half to even, where rest < 1 lies
// at fraction.
uint64_t RoundOff(const Scaled& kept, uint64_t lastDigit) {
    const bool up = lastDigit > 5 ||
                    (lastDigit == 5 && (kept.fraction != Fraction::Zero || (kept.whole & 1) != 0));
    return kept.whole + (up ? 1 : 0);
}

// ---- Shortest ----------------------------------------------------------------

// digits·10^exponent.
struct Decimal {
    uint64_t digits = 0;
    int exponent = 0;
};

// Of the decimals that read back as the value (those within half a step of
// it, the ends too when its mantissa is even, as reading rounds half to
// even), the one with the fewest digits, and of those the nearest, ties to even.
template <typename Float>
Decimal ShortestDecimal(const Binary& binary) {
    constexpr int kDigits = Format<Float>::kDigits;
    // At this scale the range between the half-way points spans more than one
    // unit, so it holds a whole number; the value itself is below 10^(kDigits+1).
    const int scale = kDigits - 1 - DecimalExponentEstimate(binary);
    const uint64_t centre = binary.mantissa << 2;
    const uint64_t below = binary.lowerIsNearer ? 1 : 2;
    const int exponent = binary.exponent - 2;
    number_scaling::ScaledRange range;
    if (!number_scaling::ScaleRangeFast(centre, below, 2, exponent, scale, range)) {
        range = {Scale(centre - below, exponent, scale), Scale(centre, exponent, scale),
                 Scale(centre + 2, exponent, scale)};
    }
    const Scaled& lower = range.lower;
    const Scaled& value = range.value;
    const Scaled& upper = range.upper;
    const bool endsReadBack = (binary.mantissa & 1) == 0;
    uint64_t low = lower.whole + (lower.fraction != Fraction::Zero || !endsReadBack ? 1 : 0);
    uint64_t high = upper.whole - (upper.fraction == Fraction::Zero && !endsReadBack ? 1 : 0);
    // Drop digits while a whole number remains in range, and round the value
    // off as far: by its last dropped digit and whether any below it was not 0.
    uint64_t kept = value.whole;
    uint64_t lastDropped = 0;
    bool restIsZero = value.fraction == Fraction::Zero;
    int dropped = 0;
    while (true) {
        const uint64_t nextLow = (low + 9) / 10;
        const uint64_t nextHigh = high / 10;
        if (nextLow > nextHigh) break;
        low = nextLow;
        high = nextHigh;
        restIsZero = restIsZero && lastDropped == 0;
        lastDropped = kept % 10;
        kept /= 10;
        ++dropped;
    }
    const uint64_t nearest =
        dropped == 0
            ? RoundOff(kept, value.fraction)
            : RoundOff({kept, restIsZero ? Fraction::Zero : Fraction::BelowHalf}, lastDropped);
    return {std::clamp(nearest, low, high), dropped - scale};
}

template <typename Float>
char* WriteShortestOf(char* out, Float value) {
    const Binary binary = Decompose(value);
    if (char* end = WriteSignAndSpecial(out, binary)) return end;
    const Decimal decimal = ShortestDecimal<Float>(binary);
    const int count = DigitCount(decimal.digits);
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
    if (fixedLength > scientificLength) {
        return WriteScientific(out, decimal.digits, count, exponent);
    }
    // A whole number is written in full, as printf would: all its digits
    // count alike, so the nearest wins.
    if (decimal.exponent >= 0) return WriteUnsigned(out, WholeValue(binary));
    return WriteFraction(out, decimal.digits, count, decimal.exponent);
}

// ---- Fixed with decimals -------------------------------------------------------

// digits (count of them) with a point before the last `decimals`.
char* WritePointed(char* out, const char* digits, int count, int decimals) {
    if (count <= decimals) {
        *out++ = '0';
        *out++ = '.';
        out = WriteZeros(out, decimals - count);
        return std::copy_n(digits, count, out);
    }
    out = std::copy_n(digits, count - decimals, out);
    if (decimals == 0) return out;
    *out++ = '.';
    return std::copy_n(digits + count - decimals, decimals, out);
}

// The digits of value at out; returns their end.
char* WriteBigUnsigned(char* out, BigUnsigned value) {
    constexpr int kChunks = (kFixedTextCapacity + 8) / 9;
    uint32_t chunks[kChunks];
    int used = 0;
    do {
        chunks[used++] = value.DivideSmall(1000000000u);
    } while (!value.IsZero());
    out = WriteUnsigned(out, uint64_t{chunks[--used]});
    while (used > 0) {
        WriteDigitsBefore(out + 9, chunks[--used], 9);
        out += 9;
    }
    return out;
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
    const Binary binary = Decompose(value);
    if (char* end = WriteSignAndSpecial(out, binary)) return end;
    const Decimal decimal = ShortestDecimal<float>(binary);
    if (decimal.exponent >= 0) return WriteUnsigned(out, WholeValue(binary));
    return WriteFraction(out, decimal.digits, DigitCount(decimal.digits), decimal.exponent);
}

char* WriteFixed(char* out, double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    const Binary binary = Decompose(value);
    if (binary.kind == Kind::Zero) {
        if (binary.negative) *out++ = '-';
        *out++ = '0';
        if (decimals == 0) return out;
        *out++ = '.';
        return WriteZeros(out, decimals);
    }
    if (char* end = WriteSignAndSpecial(out, binary)) return end;
    char digits[kFixedTextCapacity];
    char* digitsEnd = nullptr;
    Scaled scaled;
    if (ScaleFast(binary.mantissa, binary.exponent, decimals, scaled)) {
        digitsEnd = WriteUnsigned(digits, RoundOff(scaled.whole, scaled.fraction));
    } else {
        BigScaled exact = number_scaling::ScaleExact(binary.mantissa, binary.exponent, decimals);
        if (exact.fraction == Fraction::AboveHalf ||
            (exact.fraction == Fraction::Half && exact.whole.Bit(0))) {
            exact.whole.AddSmall(1);
        }
        digitsEnd = WriteBigUnsigned(digits, exact.whole);
    }
    return WritePointed(out, digits, static_cast<int>(digitsEnd - digits), decimals);
}

char* WriteNineDigits(char* out, float value) {
    constexpr uint64_t kTen8 = kPowersOfTen[8];
    constexpr uint64_t kTen9 = kPowersOfTen[9];
    const Binary binary = Decompose(value);
    if (char* end = WriteSignAndSpecial(out, binary)) return end;
    int exponent = DecimalExponentEstimate(binary);
    // At least 10^8 and below 10^10.
    const Scaled scaled = Scale(binary.mantissa, binary.exponent, 8 - exponent);
    uint64_t digits = 0;
    if (scaled.whole >= kTen9) {
        ++exponent;
        digits = RoundOff({scaled.whole / 10, scaled.fraction}, scaled.whole % 10);
    } else {
        digits = RoundOff(scaled.whole, scaled.fraction);
    }
    if (digits == kTen9) {
        digits = kTen8;
        ++exponent;
    }
    int count = 9;
    while (digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    if (exponent < -4 || exponent >= 9) return WriteScientific(out, digits, count, exponent);
    const int last = exponent - (count - 1);
    if (last >= 0) return WriteZeros(WriteUnsigned(out, digits), last);
    return WriteFraction(out, digits, count, last);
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
