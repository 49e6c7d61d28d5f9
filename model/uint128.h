// An unsigned 128-bit integer for the number texts: the compiler's own where
// it has one (x86-64, wasm32), else Uint128Pair, the operations they use on
// two 64-bit halves (i386, where GCC has none).
#pragma once

#include <compare>
#include <cstdint>

namespace virelap::number_scaling {

class Uint128Pair {
  public:
    constexpr Uint128Pair() = default;
    // Implicit, as the built-in type converts.
    constexpr Uint128Pair(uint64_t low) : low_(low) {}

    constexpr explicit operator uint64_t() const { return low_; }

    friend constexpr Uint128Pair operator+(Uint128Pair a, Uint128Pair b) {
        const uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr Uint128Pair operator-(Uint128Pair a, Uint128Pair b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    // The low 128 bits of the product.
    friend constexpr Uint128Pair operator*(Uint128Pair a, Uint128Pair b) {
        Uint128Pair product = Wide(a.low_, b.low_);
        product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return product;
    }
    friend constexpr Uint128Pair operator&(Uint128Pair a, Uint128Pair b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    friend constexpr Uint128Pair operator<<(Uint128Pair a, int bits) {
        if (bits >= 128) return {};
        if (bits >= 64) return {a.low_ << (bits - 64), 0};
        if (bits == 0) return a;
        return {(a.high_ << bits) | (a.low_ >> (64 - bits)), a.low_ << bits};
    }
    friend constexpr Uint128Pair operator>>(Uint128Pair a, int bits) {
        if (bits >= 128) return {};
        if (bits >= 64) return {0, a.high_ >> (bits - 64)};
        if (bits == 0) return a;
        return {a.high_ >> bits, (a.low_ >> bits) | (a.high_ << (64 - bits))};
    }
    // Bit by bit: only the texts of the largest values divide.
    friend constexpr Uint128Pair operator/(Uint128Pair a, Uint128Pair b) {
        Uint128Pair remainder;
        return Divide(a, b, remainder);
    }
    friend constexpr Uint128Pair operator%(Uint128Pair a, Uint128Pair b) {
        Uint128Pair remainder;
        Divide(a, b, remainder);
        return remainder;
    }

    friend constexpr bool operator==(const Uint128Pair&, const Uint128Pair&) = default;
    friend constexpr auto operator<=>(const Uint128Pair&, const Uint128Pair&) = default;

  private:
    constexpr Uint128Pair(uint64_t high, uint64_t low) : high_(high), low_(low) {}

    // The whole product of two 64-bit numbers, from 32-bit pieces.
    static constexpr Uint128Pair Wide(uint64_t a, uint64_t b) {
        const uint64_t aLow = a & 0xFFFFFFFFu;
        const uint64_t aHigh = a >> 32;
        const uint64_t bLow = b & 0xFFFFFFFFu;
        const uint64_t bHigh = b >> 32;
        const uint64_t lowLow = aLow * bLow;
        const uint64_t middle = aHigh * bLow + (lowLow >> 32);
        const uint64_t middle2 = aLow * bHigh + (middle & 0xFFFFFFFFu);
        return {aHigh * bHigh + (middle >> 32) + (middle2 >> 32),
                (middle2 << 32) | (lowLow & 0xFFFFFFFFu)};
    }

    static constexpr Uint128Pair Divide(Uint128Pair a, Uint128Pair b, Uint128Pair& remainder) {
        Uint128Pair quotient;
        remainder = 0;
        for (int bit = 127; bit >= 0; --bit) {
            remainder = remainder << 1;
            remainder.low_ |= (a >> bit).low_ & 1;
            if (remainder >= b) {
                remainder = remainder - b;
                quotient = quotient + (Uint128Pair{1} << bit);
            }
        }
        return quotient;
    }

    // In this order, so that the defaulted comparisons compare numerically.
    uint64_t high_ = 0;
    uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Uint128;
#else
using Uint128 = Uint128Pair;
#endif

}  // namespace virelap::number_scaling
