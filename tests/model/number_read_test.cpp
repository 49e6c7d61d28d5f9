/*
 * Holds ReadDouble to std::from_chars in three respects: characters consumed, error code and the
 * bits of the value. Ours and Std run the two readers and return the same kind of record, so one
 * comparison covers all three. A table states expected results and is checked against both
 * readers; the later tests take the library as the reference for long texts, half-way points and
 * random numbers. The random tests count differences, print the first five and then require a
 * count of zero.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "model/number_text.h"

namespace virelap {
namespace {

// Comparing bits instead of doubles tells -0 from 0 and lets a NaN equal itself, which == on
// double would not do.
struct Read {
    std::ptrdiff_t consumed = 0;
    std::errc error = std::errc();
    uint64_t bits = 0;  // of the value, which starts as 12345 and changes only without error
    bool operator==(const Read&) const = default;
};
// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Read.
void PrintTo(const Read& read, std::ostream* os) {
    *os << "consumed " << read.consumed << ", error " << static_cast<int>(read.error) << ", bits "
        << std::hex << read.bits;
}

Read Ours(std::string_view text) {
    // No row of the table reads as 12345, so a write to the value on failure shows in the bits.
    // Std and kUnchanged have to use the same number.
    double value = 12345.0;
    const auto result = ReadDouble(text.data(), text.data() + text.size(), value);
    return {result.ptr - text.data(), result.ec, BitCast<uint64_t>(value)};
}
Read Std(std::string_view text) {
    double value = 12345.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return {result.ptr - text.data(), result.ec, BitCast<uint64_t>(value)};
}

constexpr uint64_t kUnchanged = 0x40C81C8000000000ull;  // 12345
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ReadDouble, HandPickedTexts) {
    const auto out = std::errc::result_out_of_range;
    const auto invalid = std::errc::invalid_argument;
    struct Case {
        const char* text;
        Read read;
    };
    // An out-of-range number is still consumed whole, while an invalid text consumes nothing:
    // "1e400" gives 5, "+1" gives 0. An incomplete ending is given back: "infinit" stops after
    // "inf", and "nan(a-b)" after "nan", as '-' may not stand between the parentheses.
    const Case cases[] = {
        {"0.001", {5, {}, BitCast<uint64_t>(0.001)}},
        {"-0", {2, {}, 0x8000000000000000ull}},
        {"00012.500e-2", {12, {}, BitCast<uint64_t>(0.125)}},
        {".5", {2, {}, BitCast<uint64_t>(0.5)}},
        {"5.", {2, {}, BitCast<uint64_t>(5.0)}},
        {"1E5", {3, {}, BitCast<uint64_t>(1e5)}},
        {"1e+5x", {4, {}, BitCast<uint64_t>(1e5)}},
        {"1e", {1, {}, BitCast<uint64_t>(1.0)}},  // no exponent digits: not part of it
        {"1e+", {1, {}, BitCast<uint64_t>(1.0)}},
        {"1.2.3", {3, {}, BitCast<uint64_t>(1.2)}},
        {"0x10", {1, {}, 0}},                      // no hexadecimal
        {"1,5", {1, {}, BitCast<uint64_t>(1.0)}},  // no decimal comma
        {"0e999999999", {11, {}, 0}},
        {"inf", {3, {}, 0x7FF0000000000000ull}},
        {"-Infinity", {9, {}, 0xFFF0000000000000ull}},
        {"infinit", {3, {}, 0x7FF0000000000000ull}},
        {"nan", {3, {}, 0x7FF8000000000000ull}},
        {"-nan", {4, {}, 0xFFF8000000000000ull}},
        {"NaN(abc_1)x", {10, {}, 0x7FF8000000000000ull}},
        {"nan(", {3, {}, 0x7FF8000000000000ull}},
        {"nan(a-b)", {3, {}, 0x7FF8000000000000ull}},
        {"", {0, invalid, kUnchanged}},
        {"-", {0, invalid, kUnchanged}},
        {".", {0, invalid, kUnchanged}},
        {"+1", {0, invalid, kUnchanged}},
        {" 1", {0, invalid, kUnchanged}},
        {"e5", {0, invalid, kUnchanged}},
        {"1e400", {5, out, kUnchanged}},
        {"-1e400", {6, out, kUnchanged}},
        {"1e-400", {6, out, kUnchanged}},
        {"1e99999999999999999999", {22, out, kUnchanged}},
        {"1e-99999999999999999999", {23, out, kUnchanged}},
        {"1.7976931348623158e308", {22, {}, 0x7FEFFFFFFFFFFFFFull}},
        {"1.7976931348623159e308", {22, out, kUnchanged}},
        {"2.4703282292062327e-324", {23, out, kUnchanged}},  // below half the least double
        {"2.4703282292062328e-324", {23, {}, 1}},
        {"4e-324", {6, {}, 1}},
        {"2.2250738585072011e-308", {23, {}, 0x000FFFFFFFFFFFFFull}},
        {"2.2250738585072012e-308", {23, {}, 0x0010000000000000ull}},
        {"9007199254740993", {16, {}, BitCast<uint64_t>(9007199254740992.0)}},  // half-way: even
        {"9007199254740995", {16, {}, BitCast<uint64_t>(9007199254740996.0)}},
        {"9007199254740993.0000000000000000000000001",
         {42, {}, BitCast<uint64_t>(9007199254740994.0)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ours(c.text), c.read) << '"' << c.text << '"';
        // The library has to meet the same rows, so a wrong expectation fails here too.
        EXPECT_EQ(Std(c.text), c.read) << "the library, " << '"' << c.text << '"';
    }
}

// The exact digits of value, 800 after the point, in scientific notation.
std::string ExactText(long double value) {
    // 800 digits are exact for the points used here: the smallest, 2^-1075, has 752 significant
    // digits, and zeros fill the rest. With sign, point and exponent the text stays well below
    // 1200.
    char text[1200];
    return std::string(
        text,
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 800).ptr);
}

TEST(ReadDouble, LongTexts) {
    const std::string zeros(5000, '0');
    // Half the least double: exactly, it rounds to zero (even); any digit
    // after its last makes it the least double.
    const std::string half = ExactText(std::ldexp(1.0L, -1075));
    const std::string halfDigits = half.substr(0, half.find('e'));
    // In the first two texts zeros and exponent cancel: 5000 zeros and a 1 after the point make
    // 1e-5001, which e5000 turns into 0.1. After "e-324" the zeros lengthen the exponent instead
    // of the digits, so that value underflows.
    const std::string texts[] = {"0." + zeros + "1e5000",
                                 "1" + zeros + "e-5000",
                                 zeros + "1.5",
                                 "1." + zeros + "1",
                                 "0." + zeros,
                                 "1" + zeros,
                                 "4.9406564584124654e-324" + zeros,
                                 half,
                                 halfDigits + zeros + "1e-324"};
    for (const std::string& text : texts) {
        EXPECT_EQ(Ours(text), Std(text)) << text.substr(0, 40);
    }
    // Agreement with the library leaves the outcome open, so these two lines pin it: the tie is
    // out of range, and a 1 some 5000 digits later gives the least double, whose bits are 1.
    EXPECT_EQ(Ours(half).error, std::errc::result_out_of_range);
    EXPECT_EQ(Ours(halfDigits + zeros + "1e-324").bits, 1u);
}

// The exact decimal texts of the points half-way between neighbouring doubles,
// and of the same points moved by one in their 18th and 40th digit, where
// only all digits tell which way a text rounds.
TEST(ReadDouble, HalfWayPointsRoundToEven) {
    std::mt19937_64 random(4);
    int differ = 0;
    for (int i = 0; i < 3000; ++i) {
        const double low = BitCast<double>(random() >> 1);
        // The negated comparison skips NaN as well as infinity, and also the largest double, whose
        // upper neighbour is infinity.
        if (!(low < std::numeric_limits<double>::max())) continue;
        // The point between two neighbours takes one bit more than a double holds; a sum formed in
        // double would round and lose it.
        const long double half =
            (static_cast<long double>(low) + std::nextafter(low, kInfinity)) / 2;
        const std::string text = ExactText(half);
        const size_t e = text.find('e');
        // With the point counted, 19 characters keep 18 digits and 41 keep 40. The exponent is put
        // back after the cut.
        for (const std::string& variant :
             {text, text.substr(0, 19) + text.substr(e), text.substr(0, 41) + text.substr(e)}) {
            for (char last : {'\0', '1', '9'}) {
                std::string moved = variant;
                // Overwrites the last digit kept by the cut; the full text is left alone so that
                // it stays the exact point.
                if (last != '\0' && variant != text) moved[moved.find('e') - 1] = last;
                if (Ours(moved) != Std(moved) && ++differ <= 5)
                    ADD_FAILURE() << moved.substr(0, 60);
            }
        }
        // The exact point itself goes to the even neighbour.
        const double even =
            (BitCast<uint64_t>(low) & 1) == 0 ? low : std::nextafter(low, kInfinity);
        // Neighbours have consecutive bit patterns, so when low ends in a 1 bit, the one above it
        // is even.
        EXPECT_EQ(Ours(text).bits, BitCast<uint64_t>(even)) << text.substr(0, 40);
    }
    EXPECT_EQ(differ, 0);
}

TEST(ReadDouble, RandomDoublesAndDigitStrings) {
    std::mt19937_64 random(5);
    int differ = 0;
    char text[64];
    for (int i = 0; i < 300000; ++i) {
        const double value = BitCast<double>(random());
        for (const auto format : {std::chars_format::general, std::chars_format::scientific}) {
            const std::string shortest(text,
                                       std::to_chars(text, text + sizeof text, value, format).ptr);
            if (Ours(shortest) != Std(shortest) && ++differ <= 5) ADD_FAILURE() << shortest;
        }
    }
    for (int i = 0; i < 300000; ++i) {
        std::string digits;
        // Up to 30 digits go past the 19 that a uint64_t can always hold.
        const int count = 1 + static_cast<int>(random() % 30);
        for (int d = 0; d < count; ++d) digits += static_cast<char>('0' + random() % 10);
        if (random() % 2 == 0) digits.insert(random() % digits.size(), ".");
        // Exponents from -350 to 349 pass both ends of the range of double, so range errors are
        // compared too.
        const std::string number =
            digits + "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        if (Ours(number) != Std(number) && ++differ <= 5) ADD_FAILURE() << number;
    }
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace virelap
