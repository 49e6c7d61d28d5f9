/*
 * Checks the integer arithmetic behind scaling n·2^k by 10^q, mostly by comparing it with exact
 * big integers. The logarithm estimate and the table of powers of five are each bracketed between
 * exact bounds, with negative exponents moved across the inequality because BigUnsigned holds
 * whole numbers. The fast scaling is then compared with the exact scaling, which has a table of
 * small worked cases of its own. Where the compiler has a 128-bit integer, Uint128Pair is compared
 * with it operation by operation.
 */
#include "model/number_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace virelap::number_scaling {
namespace {

BigUnsigned PowerOfTwo(int exponent) {
    BigUnsigned power(1);
    power.ShiftLeft(exponent);
    return power;
}

// 2^a·10^b against 2^c·10^d, all exponents moved to one side to stay whole.
int ComparePowers(int a, int b, int c, int d) {
    // As 10^b is 2^b·5^b, the left side has a + b twos and b fives. Taking the smaller exponent
    // from both sides leaves none negative and keeps the order. For 10^-1 against 2^-3, twos is -3
    // and fives is -1, which leaves 4 against 5.
    const int twos = std::min(a + b, c + d);
    const int fives = std::min(b, d);
    BigUnsigned left(1);
    BigUnsigned right(1);
    left.MultiplyPowerOfFive(b - fives);
    left.ShiftLeft(a + b - twos);
    right.MultiplyPowerOfFive(d - fives);
    right.ShiftLeft(c + d - twos);
    return Compare(left, right);
}

TEST(NumberScaling, FloorLog10Pow2IsExactOverEveryBinaryExponent) {
    for (int b = -1100; b <= 1100; ++b) {
        const int x = FloorLog10Pow2(b);
        // 10^x <= 2^b < 10^(x+1)
        ASSERT_LE(ComparePowers(0, x, b, 0), 0) << b;
        // Strict, since x would be one too small if 2^b reached 10^(x+1). Equality is allowed
        // below for b = 0, where both sides are 1.
        ASSERT_LT(ComparePowers(b, 0, 0, x + 1), 0) << b;
    }
}

// Builds high·2^64 + low, adding low in two 32-bit halves with a shift before each.
BigUnsigned FromWords(uint64_t high, uint64_t low) {
    BigUnsigned value(high);
    value.ShiftLeft(32);
    value.AddSmall(static_cast<uint32_t>(low >> 32));
    value.ShiftLeft(32);
    value.AddSmall(static_cast<uint32_t>(low));
    return value;
}

TEST(NumberScaling, PowersOfFiveBracketTheExactPower) {
    for (int q = kMinPowerOfFive; q <= kMaxPowerOfFive; ++q) {
        const PowerOfFive& power = kPowersOfFive[static_cast<size_t>(q - kMinPowerOfFive)];
        // The top bit must be set, so each mantissa uses its full 128 bits.
        ASSERT_NE(power.high >> 63, 0u) << q;
        // mantissa·2^exponent <= 5^q < (mantissa + 2)·2^exponent, with the
        // powers of two and five moved to the side where they stay whole.
        BigUnsigned low = FromWords(power.high, power.low);
        BigUnsigned high = low;
        high.AddSmall(2);
        BigUnsigned exact(1);
        exact.MultiplyPowerOfFive(q < 0 ? -q : q);
        // Here 5^q is a fraction, so all sides are multiplied by 5^-q·2^-exponent. For q = -1 the
        // exponent is -130, and the check becomes mantissa·5 <= 2^130 < (mantissa + 2)·5. The
        // power of five computed above is replaced by that power of two.
        if (q < 0) {
            low.MultiplyPowerOfFive(-q);
            high.MultiplyPowerOfFive(-q);
            exact = PowerOfTwo(-power.exponent);
        } else if (power.exponent >= 0) {
            low.ShiftLeft(power.exponent);
            high.ShiftLeft(power.exponent);
        } else {
            // For q = 0 the mantissa is 2^127 and the exponent -127, so the exact 1 is shifted up
            // to meet it.
            exact.ShiftLeft(-power.exponent);
        }
        if (q >= 0 && q <= kMaxExactPowerOfFive) {
            ASSERT_EQ(Compare(low, exact), 0) << q;
        } else {
            ASSERT_LE(Compare(low, exact), 0) << q;
            ASSERT_LT(Compare(exact, high), 0) << q;
        }
    }
}

// Every answer of the table's way is the exact one; the exact way is checked
// against the standard library through the texts (number_text_test.cpp).
TEST(NumberScaling, FastScalingAgreesWithExactScaling) {
    std::mt19937_64 random(20240611);
    int settled = 0;
    constexpr int kTries = 200000;
    for (int i = 0; i < kTries; ++i) {
        // The random shift spreads n over all bit lengths instead of leaving nearly all values
        // close to 64 bits.
        const uint64_t n = random() >> (random() % 64);
        if (n == 0) continue;
        const int k = static_cast<int>(random() % 2300) - 1150;
        // A scale that brings the value near 2^61, within a few decimal places.
        const int log10 = FloorLog10Pow2(k + BitLength(n) - 1);
        // With the last term 0 the scaled value lies between 10^17 and 2·10^18, still below 2^61;
        // that term takes off up to seven more decimal places. For n = 1 and k = 0, log10 is 0 and
        // q runs from 17 down to 10.
        const int q = 17 - log10 - static_cast<int>(random() % 8);
        Scaled fast;
        if (!ScaleFast(n, k, q, fast)) continue;
        ++settled;
        const BigScaled exact = ScaleExact(n, k, q);
        // Low64 stands for the whole number only if nothing lies above 64 bits, so this comes
        // before the comparison.
        ASSERT_LE(exact.whole.BitLength(), 64);
        ASSERT_EQ(fast.whole, exact.whole.Low64()) << n << " " << k << " " << q;
        ASSERT_EQ(fast.fraction, exact.fraction) << n << " " << k << " " << q;
    }
    // A ScaleFast that kept declining would pass the loop unchecked, so more than 180000 tries
    // must settle. Tries with n = 0, about one in 64, count as unsettled.
    EXPECT_GT(settled, kTries * 9 / 10);
}

TEST(NumberScaling, ExactScalingPlacesTheFraction) {
    struct Case {
        uint64_t n;
        int k;
        int q;
        uint64_t whole;
        Fraction fraction;
    };
    // Each row is n·2^k·10^q: 7·2^-3·10 is 8.75, so whole is 8 and the rest is above half. The
    // last row shows that a tiny remainder must not be reported as Zero.
    const Case cases[] = {
        {5, -1, 0, 2, Fraction::Half},                     // 2.5
        {3, -2, 1, 7, Fraction::Half},                     // 7.5
        {1, -3, 2, 12, Fraction::Half},                    // 12.5
        {1, -3, 1, 1, Fraction::BelowHalf},                // 1.25
        {7, -3, 1, 8, Fraction::AboveHalf},                // 8.75
        {3, 0, 2, 300, Fraction::Zero},                    // 300
        {125, 0, -2, 1, Fraction::BelowHalf},              // 1.25
        {150, 0, -2, 1, Fraction::Half},                   // 1.5
        {1999, 0, -3, 1, Fraction::AboveHalf},             // 1.999
        {1, 10, -3, 1, Fraction::BelowHalf},               // 1.024
        {5, -1, -1, 0, Fraction::BelowHalf},               // 0.25
        {12345678901ull, 0, -10, 1, Fraction::BelowHalf},  // 1.2345678901
        {15, 0, -10, 0, Fraction::BelowHalf},              // 1.5e-9
    };
    for (const Case& c : cases) {
        const BigScaled scaled = ScaleExact(c.n, c.k, c.q);
        EXPECT_EQ(scaled.whole.Low64(), c.whole) << c.n << " " << c.k << " " << c.q;
        EXPECT_EQ(scaled.fraction, c.fraction) << c.n << " " << c.k << " " << c.q;
    }
}

#if defined(__SIZEOF_INT128__)
// The pair stands in for the compiler's 128-bit integer where it has none.
TEST(Uint128Pair, AgreesWithTheCompilersOwn) {
    __extension__ typedef unsigned __int128 Builtin;
    // Compares the low halves, then the high halves brought down by each type's own shift.
    const auto same = [](Uint128Pair pair, Builtin builtin) {
        return static_cast<uint64_t>(pair) == static_cast<uint64_t>(builtin) &&
               static_cast<uint64_t>(pair >> 64) == static_cast<uint64_t>(builtin >> 64);
    };
    std::mt19937_64 random(6);
    const auto number = [&random] {
        const Builtin value = (Builtin{random()} << 64) | random();
        return value >> (random() % 128);
    };
    const auto pair = [](Builtin value) {
        return (Uint128Pair{static_cast<uint64_t>(value >> 64)} << 64) +
               Uint128Pair{static_cast<uint64_t>(value)};
    };
    for (int i = 0; i < 20000; ++i) {
        const Builtin a = number();
        // Setting the lowest bit keeps the divisor from being zero in / and % below.
        const Builtin b = number() | 1;
        // Stays below 128, since shifting the built-in type by its full width is undefined.
        const int bits = static_cast<int>(random() % 128);
        ASSERT_TRUE(same(pair(a) + pair(b), a + b));
        ASSERT_TRUE(same(pair(a) - pair(b), a - b));
        ASSERT_TRUE(same(pair(a) * pair(b), a * b));
        ASSERT_TRUE(same(pair(a) & pair(b), a & b));
        ASSERT_TRUE(same(pair(a) << bits, a << bits));
        ASSERT_TRUE(same(pair(a) >> bits, a >> bits));
        ASSERT_TRUE(same(pair(a) / pair(b), a / b));
        ASSERT_TRUE(same(pair(a) % pair(b), a % b));
        ASSERT_EQ(pair(a) < pair(b), a < b);
        ASSERT_EQ(pair(a) == pair(a), true);
    }
}
#endif

}  // namespace
}  // namespace virelap::number_scaling
