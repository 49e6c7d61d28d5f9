#include "model/number_scaling.h"

#include <algorithm>

namespace virelap::number_scaling {

namespace {

// The top 128 bits of value (not zero), cut off below, and their exponent.
constexpr PowerOfFive Top128(const BigUnsigned& value, int exponent) {
    const int shift = value.BitLength() - 128;
    BigUnsigned top = value;
    if (shift > 0) {
        top.ShiftRight(shift);
    } else {
        top.ShiftLeft(-shift);
    }
    return {top.Bits64(64), top.Bits64(0), exponent + shift};
}

constexpr auto MakePowersOfFive() {
    std::array<PowerOfFive, kMaxPowerOfFive - kMinPowerOfFive + 1> powers{};
    BigUnsigned power(1);
    for (int q = 0; q <= kMaxPowerOfFive; ++q) {
        powers[static_cast<size_t>(q - kMinPowerOfFive)] = Top128(power, 0);
        power.MultiplySmall(5);
    }
    // floor(2^kScale / 5^j) keeps far more than 128 bits for every j here, and
    // floor(floor(x / 5) / 5^j) = floor(x / 5^(j+1)).
    constexpr int kScale = 1100;
    BigUnsigned inverse(1);
    inverse.ShiftLeft(kScale);
    for (int j = 1; j <= -kMinPowerOfFive; ++j) {
        inverse.DivideSmall(5);
        powers[static_cast<size_t>(-j - kMinPowerOfFive)] = Top128(inverse, -kScale);
    }
    return powers;
}

Fraction FractionOfLowBits(const BigUnsigned& value, int bits) {
    if (!value.Bit(bits - 1)) {
        return value.AnyBitBelow(bits - 1) ? Fraction::BelowHalf : Fraction::Zero;
    }
    return value.AnyBitBelow(bits - 1) ? Fraction::AboveHalf : Fraction::Half;
}

}  // namespace

constexpr std::array<PowerOfFive, kMaxPowerOfFive - kMinPowerOfFive + 1> kPowersOfFive =
    MakePowersOfFive();

BigScaled ScaleExact(uint64_t n, int k, int q) {
    BigScaled scaled{BigUnsigned(n), Fraction::Zero};
    BigUnsigned& value = scaled.whole;
    if (q >= 0) {
        // n·5^q·2^(k+q)
        value.MultiplyPowerOfFive(q);
        if (k + q >= 0) {
            value.ShiftLeft(k + q);
        } else {
            scaled.fraction = FractionOfLowBits(value, -(k + q));
            value.ShiftRight(-(k + q));
        }
        return scaled;
    }
    // n·2^k / 10^digits, with 2^k for k < 0 written as 5^-k / 10^-k.
    int digits = -q;
    if (k >= 0) {
        value.ShiftLeft(k);
    } else {
        value.MultiplyPowerOfFive(-k);
        digits += -k;
    }
    // Nine digits at a time from the bottom; the last remainder holds the
    // fraction's leading digits.
    bool lowerDigits = false;
    uint32_t remainder = 0;
    uint32_t divisor = 1;
    while (digits > 0) {
        const int step = std::min(digits, 9);
        lowerDigits = lowerDigits || remainder != 0;
        divisor = static_cast<uint32_t>(kPowersOfTen[static_cast<size_t>(step)]);
        remainder = value.DivideSmall(divisor);
        digits -= step;
    }
    const uint64_t twice = uint64_t{remainder} * 2;
    if (twice < divisor) {
        scaled.fraction = remainder != 0 || lowerDigits ? Fraction::BelowHalf : Fraction::Zero;
    } else if (twice == divisor) {
        scaled.fraction = lowerDigits ? Fraction::AboveHalf : Fraction::Half;
    } else {
        scaled.fraction = Fraction::AboveHalf;
    }
    return scaled;
}

}  // namespace virelap::number_scaling
