// The exact arithmetic under the number texts of number_text.h: a value n·2^k
// times a power of ten, cut into its whole part and the place of its fraction.
// A table of powers of five answers almost every case with two multiplications;
// where the table's rounding leaves the answer open, big integers give it.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/uint128.h"

namespace virelap::number_scaling {

constexpr int BitLength(uint64_t value) {
    return std::bit_width(value);
}

// floor(b·log10(2)), for the binary exponents of float and double.
constexpr int FloorLog10Pow2(int b) {
    return (b * 78913) >> 18;
}

inline constexpr std::array<uint64_t, 20> kPowersOfTen = {1ull,
                                                          10ull,
                                                          100ull,
                                                          1000ull,
                                                          10000ull,
                                                          100000ull,
                                                          1000000ull,
                                                          10000000ull,
                                                          100000000ull,
                                                          1000000000ull,
                                                          10000000000ull,
                                                          100000000000ull,
                                                          1000000000000ull,
                                                          10000000000000ull,
                                                          100000000000000ull,
                                                          1000000000000000ull,
                                                          10000000000000000ull,
                                                          100000000000000000ull,
                                                          1000000000000000000ull,
                                                          10000000000000000000ull};

// An unsigned integer of up to kLimbs·32 bits: room for the largest value the
// texts meet, the 800 digits a reader keeps against a half-way point times
// 5^1126 (about 2,700 bits). Growing past it stops the program (and fails the
// build in a constant expression) rather than write past the limbs.
class BigUnsigned {
  public:
    static constexpr int kLimbs = 96;

    constexpr BigUnsigned() = default;
    constexpr explicit BigUnsigned(uint64_t value) {
        limbs_[0] = static_cast<uint32_t>(value);
        limbs_[1] = static_cast<uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
    }

    constexpr bool IsZero() const { return size_ == 0; }
    constexpr int BitLength() const {
        return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
    }
    constexpr bool Bit(int at) const {
        return at / 32 < size_ && ((limbs_[at / 32] >> (at % 32)) & 1u) != 0;
    }
    // Whether any bit below `at` is set.
    constexpr bool AnyBitBelow(int at) const {
        const int whole = at / 32 < size_ ? at / 32 : size_;
        for (int i = 0; i < whole; ++i) {
            if (limbs_[i] != 0) return true;
        }
        return whole < size_ && at % 32 != 0 && (limbs_[whole] & ((1u << (at % 32)) - 1)) != 0;
    }
    // The 64 bits from `at` up.
    constexpr uint64_t Bits64(int at) const {
        uint64_t bits = 0;
        for (int i = 0; i < 64; i += 32) bits |= uint64_t{Limb32(at + i)} << i;
        return bits;
    }
    constexpr uint64_t Low64() const { return Bits64(0); }

    constexpr void MultiplySmall(uint32_t factor) {
        uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const uint64_t product = uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_[Grow(1)] = static_cast<uint32_t>(carry);
        if (factor == 0) size_ = 0;
    }
    constexpr void AddSmall(uint32_t addend) {
        uint64_t carry = addend;
        for (int i = 0; i < size_ && carry != 0; ++i) {
            const uint64_t sum = uint64_t{limbs_[i]} + carry;
            limbs_[i] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry != 0) limbs_[Grow(1)] = static_cast<uint32_t>(carry);
    }
    constexpr void MultiplyPowerOfFive(int exponent) {
        constexpr uint32_t kFiveTo13 = 1220703125u;
        for (; exponent >= 13; exponent -= 13) MultiplySmall(kFiveTo13);
        uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        if (rest != 1) MultiplySmall(rest);
    }
    // Divides by divisor (not zero) and returns the remainder.
    constexpr uint32_t DivideSmall(uint32_t divisor) {
        uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<uint32_t>(remainder);
    }
    constexpr void ShiftLeft(int bits) {
        if (size_ == 0 || bits == 0) return;
        const int limbs = bits / 32;
        const int rest = bits % 32;
        const int size = size_;
        limbs_[Grow(limbs + 1) + limbs] = 0;
        for (int i = size - 1; i >= 0; --i) {
            if (rest != 0) limbs_[i + limbs + 1] |= limbs_[i] >> (32 - rest);
            limbs_[i + limbs] = limbs_[i] << rest;
        }
        for (int i = 0; i < limbs; ++i) limbs_[i] = 0;
        Trim();
    }
    constexpr void ShiftRight(int bits) {
        const int limbs = bits / 32;
        const int rest = bits % 32;
        if (limbs >= size_) {
            size_ = 0;
            return;
        }
        for (int i = 0; i + limbs < size_; ++i) {
            uint32_t limb = limbs_[i + limbs] >> rest;
            if (rest != 0 && i + limbs + 1 < size_) limb |= limbs_[i + limbs + 1] << (32 - rest);
            limbs_[i] = limb;
        }
        for (int i = size_ - limbs; i < size_; ++i) limbs_[i] = 0;
        size_ -= limbs;
        Trim();
    }

    friend constexpr int Compare(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

  private:
    // The 32 bits from `at` up (at >= 0).
    constexpr uint32_t Limb32(int at) const {
        const int index = at / 32;
        const int rest = at % 32;
        if (index >= size_) return 0;
        uint32_t limb = limbs_[index] >> rest;
        if (rest != 0 && index + 1 < size_) limb |= limbs_[index + 1] << (32 - rest);
        return limb;
    }
    // Makes room for `more` limbs on top; returns the index of the first.
    constexpr int Grow(int more) {
        if (size_ + more > kLimbs) std::abort();
        const int first = size_;
        size_ += more;
        return first;
    }
    constexpr void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    std::array<uint32_t, kLimbs> limbs_{};
    int size_ = 0;
};

// Where a fraction lies between 0 and 1.
enum class Fraction : uint8_t { Zero, BelowHalf, Half, AboveHalf };

struct Scaled {
    uint64_t whole = 0;
    Fraction fraction = Fraction::Zero;
};

// 5^q for kMinPowerOfFive <= q <= kMaxPowerOfFive, as high:low·2^exponent with
// the top bit of high set: high:low <= 5^q / 2^exponent < high:low + 2, and
// equal for 0 <= q <= kMaxExactPowerOfFive.
struct PowerOfFive {
    uint64_t high = 0;
    uint64_t low = 0;
    int exponent = 0;
};
inline constexpr int kMinPowerOfFive = -360;
inline constexpr int kMaxPowerOfFive = 360;
inline constexpr int kMaxExactPowerOfFive = 55;
extern const std::array<PowerOfFive, kMaxPowerOfFive - kMinPowerOfFive + 1> kPowersOfFive;

// A product of up to 192 bits, least significant word first.
using Wide = std::array<uint64_t, 3>;

constexpr Wide Multiply(uint64_t n, const PowerOfFive& power) {
    const Uint128 low = Uint128{n} * power.low;
    const Uint128 high = Uint128{n} * power.high + static_cast<uint64_t>(low >> 64);
    return {static_cast<uint64_t>(low), static_cast<uint64_t>(high),
            static_cast<uint64_t>(high >> 64)};
}
// The 64 bits of wide from `at` (>= 0) up.
constexpr uint64_t Bits64(const Wide& wide, int at) {
    const int index = at / 64;
    const int rest = at % 64;
    if (index >= 3) return 0;
    uint64_t bits = wide[index] >> rest;
    if (rest != 0 && index + 1 < 3) bits |= wide[index + 1] << (64 - rest);
    return bits;
}
constexpr bool AnyBitBelow(const Wide& wide, int at) {
    for (int i = 0; i < 3 && at > 0; ++i, at -= 64) {
        const uint64_t mask = at >= 64 ? ~uint64_t{0} : (uint64_t{1} << at) - 1;
        if ((wide[i] & mask) != 0) return true;
    }
    return false;
}
constexpr int BitLength(const Wide& wide) {
    if (wide[2] != 0) return 128 + BitLength(wide[2]);
    if (wide[1] != 0) return 64 + BitLength(wide[1]);
    return BitLength(wide[0]);
}

// 5^q for the q whose powers fit in 64 bits.
inline constexpr auto kSmallPowersOfFive = [] {
    std::array<uint64_t, 28> fives{};
    fives[0] = 1;
    for (size_t i = 1; i < fives.size(); ++i) fives[i] = fives[i - 1] * 5;
    return fives;
}();

constexpr Fraction FractionOf(Uint128 bits, Uint128 half) {
    if (bits == 0) return Fraction::Zero;
    if (bits < half) return Fraction::BelowHalf;
    return bits == half ? Fraction::Half : Fraction::AboveHalf;
}

// The whole part of scaled / 2^shift and the place of its fraction.
template <typename Int>
constexpr Scaled SplitAt(Int scaled, int shift) {
    const Int one = Int{1} << shift;
    return {static_cast<uint64_t>(scaled >> shift), FractionOf(scaled & (one - 1), one >> 1)};
}

// floor(n·2^k·10^q) and the place of its fraction, when the whole part is
// below 2^61 and the table settles the fraction; false otherwise.
[[gnu::always_inline]] inline bool ScaleFast(uint64_t n, int k, int q, Scaled& out) {
    // Most values: n·5^q in 128 bits, shifted by k + q, exactly.
    const int shift = -(k + q);
    if (q >= 0 && q < static_cast<int>(kSmallPowersOfFive.size()) && n < (uint64_t{1} << 56) &&
        shift < 128) {
        const Uint128 product = Uint128{n} * kSmallPowersOfFive[static_cast<size_t>(q)];
        constexpr Uint128 kWholeLimit = Uint128{1} << 61;
        if (shift <= 0) {
            if (-shift > 60 || product >= (kWholeLimit >> -shift)) return false;
            out = {static_cast<uint64_t>(product << -shift), Fraction::Zero};
            return true;
        }
        if ((product >> shift) >= kWholeLimit) return false;
        out = SplitAt(product, shift);
        return true;
    }
    if (q < kMinPowerOfFive || q > kMaxPowerOfFive) return false;
    const PowerOfFive& power = kPowersOfFive[static_cast<size_t>(q - kMinPowerOfFive)];
    // n·2^k·10^q = n·5^q·2^(k+q): the product's binary point is at `point`.
    const Wide product = Multiply(n, power);
    const int point = shift - power.exponent;
    if (point < 64 || BitLength(product) > point + 61) return false;
    const uint64_t fraction = Bits64(product, point - 64);
    const bool below = AnyBitBelow(product, point - 64);
    constexpr uint64_t kHalf = uint64_t{1} << 63;
    if (q < 0 || q > kMaxExactPowerOfFive) {
        // The product lies below the exact value by less than 1.5 units of the
        // 64 fraction bits (the table's 2 units times n, over a whole part
        // below 2^61, plus the bits cut off): whatever that could tip is left open.
        if (fraction >= ~uint64_t{0} - 1 || (fraction == 0 && !below) || fraction == kHalf ||
            fraction == kHalf - 1) {
            return false;
        }
    }
    out.whole = Bits64(product, point);
    if (fraction == 0 && !below) {
        out.fraction = Fraction::Zero;
    } else if (fraction < kHalf) {
        out.fraction = Fraction::BelowHalf;
    } else {
        out.fraction = fraction == kHalf && !below ? Fraction::Half : Fraction::AboveHalf;
    }
    return true;
}

// A value and the two ends of its rounding range, scaled alike.
struct ScaledRange {
    Scaled lower;
    Scaled value;
    Scaled upper;
};

// ScaleFast of centre - below, centre and centre + above, with one
// multiplication: in 64 bits where the product fits (most floats), else in
// 128. False where ScaleFast would take its table or not settle.
[[gnu::always_inline]] inline bool ScaleRangeFast(uint64_t centre, uint64_t below, uint64_t above,
                                                  int k, int q, ScaledRange& out) {
    const int shift = -(k + q);
    if (q < 0 || q >= static_cast<int>(kSmallPowersOfFive.size()) || shift <= 0 || shift >= 128 ||
        centre + above >= (uint64_t{1} << 56)) {
        return false;
    }
    const uint64_t five = kSmallPowersOfFive[static_cast<size_t>(q)];
    // 5^16 < 2^38, so below 2^26 the product of 64 bits holds.
    if (q <= 16 && centre + above < (uint64_t{1} << 26) && shift < 64) {
        const uint64_t value = centre * five;
        out = {SplitAt(value - below * five, shift), SplitAt(value, shift),
               SplitAt(value + above * five, shift)};
    } else {
        const Uint128 value = Uint128{centre} * five;
        out = {SplitAt(value - Uint128{below} * five, shift), SplitAt(value, shift),
               SplitAt(value + Uint128{above} * five, shift)};
    }
    return out.upper.whole < (uint64_t{1} << 61);
}

// The same exactly, for a whole part of any size.
struct BigScaled {
    BigUnsigned whole;
    Fraction fraction = Fraction::Zero;
};
BigScaled ScaleExact(uint64_t n, int k, int q);

// ScaleFast where it settles the value, ScaleExact elsewhere; for a whole part
// below 2^61.
inline Scaled Scale(uint64_t n, int k, int q) {
    Scaled scaled;
    if (ScaleFast(n, k, q, scaled)) return scaled;
    const BigScaled exact = ScaleExact(n, k, q);
    return {exact.whole.Low64(), exact.fraction};
}

}  // namespace virelap::number_scaling
