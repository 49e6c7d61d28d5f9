#include "model/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace virelap {
namespace {

// What the standard library writes, in the "C" locale.
std::string StdShortest(float value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}
std::string StdShortest(double value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}
std::string StdShortestFixed(float value) {
    char text[64];
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr);
}
std::string StdFixed(double value, int decimals) {
    char text[kFixedTextCapacity];
    return std::string(
        text,
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
}
std::string PrintfNineDigits(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

float FloatOf(uint32_t bits) {
    return BitCast<float>(bits);
}
uint32_t BitsOf(float value) {
    return BitCast<uint32_t>(value);
}

template <typename Float>
Float NearestPowerOfTen(int exponent) {
    const std::string text = "1e" + std::to_string(exponent);
    Float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The float texts a sweep compares.
enum Texts : unsigned { kShortest = 1, kShortestFixed = 2, kNineDigits = 4, kAll = 7 };

// Compares the texts of count floats, with bits first, next(first), ...,
// against the library's; "" when all agree, else the count and the first few
// that differ. printf's "%.9g" comes from snprintf, or with fastPrintf from
// to_chars(double, general, 9), which follows printf's rule several times faster.
template <typename Next>
std::string CompareFloats(uint32_t first, Next next, int64_t count, unsigned texts,
                          bool fastPrintf) {
    int64_t differ = 0;
    std::string shown;
    const auto compare = [&](const char* what, uint32_t bits, const char* ours, const char* oursEnd,
                             const char* theirs, const char* theirsEnd) {
        if (std::string_view(ours, oursEnd) == std::string_view(theirs, theirsEnd)) return;
        if (++differ <= 5) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%08x", bits);
            shown += std::string("\n  ") + what + " of " + hex + ": " + std::string(ours, oursEnd) +
                     " instead of " + std::string(theirs, theirsEnd);
        }
    };
    char ours[kShortestTextCapacity];
    char theirs[kShortestTextCapacity];
    uint32_t bits = first;
    for (int64_t i = 0; i < count; ++i, bits = next(bits)) {
        const float value = FloatOf(bits);
        if (texts & kShortest) {
            compare("shortest", bits, ours, WriteShortest(ours, value), theirs,
                    std::to_chars(theirs, theirs + sizeof theirs, value).ptr);
        }
        if (texts & kShortestFixed) {
            compare(
                "shortest fixed", bits, ours, WriteShortestFixed(ours, value), theirs,
                std::to_chars(theirs, theirs + sizeof theirs, value, std::chars_format::fixed).ptr);
        }
        if (texts & kNineDigits) {
            const auto wide = static_cast<double>(value);
            char* end = fastPrintf ? std::to_chars(theirs, theirs + sizeof theirs, wide,
                                                   std::chars_format::general, 9)
                                         .ptr
                                   : theirs + std::snprintf(theirs, sizeof theirs, "%.9g", wide);
            compare("%.9g", bits, ours, WriteNineDigits(ours, value), theirs, end);
        }
    }
    return differ == 0 ? "" : std::to_string(differ) + " texts differ:" + shown;
}

// Every float with bits in [first, last].
std::string CompareFloats(uint32_t first, uint32_t last, unsigned texts) {
    return CompareFloats(
        first, [](uint32_t bits) { return bits + 1; }, int64_t{last} - first + 1, texts, true);
}

TEST(NumberText, HandPickedFloats) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        const char* shortest;
        const char* fixed;
        const char* nine;
    };
    const Case cases[] = {
        {0.0f, "0", "0", "0"},
        {-0.0f, "-0", "-0", "-0"},
        {1.0f, "1", "1", "1"},
        {-2.5f, "-2.5", "-2.5", "-2.5"},
        {0.1f, "0.1", "0.1", "0.100000001"},
        {0.500025392f, "0.5000254", "0.5000254", "0.500025392"},
        {-1.10943063e-07f, "-1.1094306e-07", "-0.00000011094306", "-1.10943063e-07"},
        {4.65897846f, "4.6589785", "4.6589785", "4.65897846"},
        {1004.659f, "1004.659", "1004.659", "1004.659"},
        {1004.6591f, "1004.6591", "1004.6591", "1004.65912"},
        {-9999.999f, "-9999.999", "-9999.999", "-9999.99902"},
        {0.0001f, "1e-04", "0.0001", "9.99999975e-05"},
        {0.001f, "0.001", "0.001", "0.00100000005"},
        {100000.0f, "1e+05", "100000", "100000"},
        {1e8f, "1e+08", "100000000", "100000000"},
        {123456792.0f, "123456792", "123456792", "123456792"},
        {999999999.0f, "1e+09", "1000000000", "1e+09"},
        {16777216.0f, "16777216", "16777216", "16777216"},
        {16777218.0f, "16777218", "16777218", "16777218"},
        {9999998976.0f, "9999998976", "9999998976", "9.99999898e+09"},
        {1e20f, "1e+20", "100000002004087734272", "1.00000002e+20"},
        // decimal ties of %.9g, half to even
        {1048576.125f, "1048576.1", "1048576.1", "1048576.12"},
        {1048576.375f, "1048576.4", "1048576.4", "1048576.38"},
        {std::numeric_limits<float>::max(), "3.4028235e+38",
         "340282346638528859811704183484516925440", "3.40282347e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38",
         "0.000000000000000000000000000000000000011754944", "1.17549435e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45",
         "0.000000000000000000000000000000000000000000001", "1.40129846e-45"},
        {inf, "inf", "inf", "inf"},
        {-inf, "-inf", "-inf", "-inf"},
        {nan, "nan", "nan", "nan"},
        {-nan, "-nan", "-nan", "-nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestText(c.value), c.shortest) << c.shortest;
        EXPECT_EQ(ShortestFixedText(c.value), c.fixed) << c.shortest;
        EXPECT_EQ(NineDigitsText(c.value), c.nine) << c.shortest;
        // The table itself is the library's.
        EXPECT_EQ(StdShortest(c.value), c.shortest);
        EXPECT_EQ(StdShortestFixed(c.value), c.fixed);
        EXPECT_EQ(PrintfNineDigits(c.value), c.nine);
    }
}

TEST(NumberText, HandPickedDoubles) {
    struct Case {
        double value;
        const char* shortest;
        const char* fixed2;
    };
    const Case cases[] = {
        {0.0, "0", "0.00"},
        {-0.0, "-0", "-0.00"},
        {0.1, "0.1", "0.10"},
        {1.0 / 3.0, "0.3333333333333333", "0.33"},
        {0.125, "0.125", "0.12"},  // half-way: to even
        {0.375, "0.375", "0.38"},
        {2.675, "2.675", "2.67"},  // just below half-way
        {-0.001, "-0.001", "-0.00"},
        {0.005, "0.005", "0.01"},  // just above half-way
        {1e-5, "1e-05", "0.00"},
        {123e-7, "1.23e-05", "0.00"},
        {1e21, "1e+21", "1000000000000000000000.00"},
        {1e22, "1e+22", "10000000000000000000000.00"},
        {123456789012345678.0, "123456789012345680", "123456789012345680.00"},
        {9007199254740993.0, "9007199254740992", "9007199254740992.00"},
        {4.9406564584124654e-324, "5e-324", "0.00"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308", "0.00"},
        {1e300, "1e+300",
         "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637"
         "137508044786404370444383288387817694252323536043057564479218478670698284838720092657580"
         "373783023379478809005936895323497079994508111903896764088007465274278014249457925878882"
         "0056842838115669472196386865459400540160.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestText(c.value), c.shortest) << c.shortest;
        EXPECT_EQ(FixedText(c.value, 2), c.fixed2) << c.shortest;
        EXPECT_EQ(StdShortest(c.value), c.shortest);
        EXPECT_EQ(StdFixed(c.value, 2), c.fixed2);
    }
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(ShortestText(max), "1.7976931348623157e+308");
    EXPECT_EQ(FixedText(max, 6), StdFixed(max, 6));
    EXPECT_EQ(FixedText(-max, 0), StdFixed(-max, 0));
}

TEST(NumberText, FixedDecimalsOutsideTheirRangeAreTakenAtItsEnds) {
    EXPECT_EQ(FixedText(1.5, -1), "2");
    EXPECT_EQ(FixedText(0.1, 100), StdFixed(0.1, kMaxFixedDecimals));
    EXPECT_EQ(FixedText(5e-324, kMaxFixedDecimals), StdFixed(5e-324, kMaxFixedDecimals));
}

// Whole binades, each for the texts it tries hardest (every float has been
// checked for all three once, outside the suite): those of the least
// subnormals, from 2^-149 to 2^-128; the top binade, with the largest floats,
// whose fixed texts are whole numbers of 39 digits; and from 2^20, where the
// steps are eighths and every other float is a %.9g half-way case, with its
// neighbours on both sides.
TEST(NumberTextSweep, EveryFloatOfTheLeastSubnormalBinades) {
    EXPECT_EQ(CompareFloats(1, (1u << 21) - 1, kAll), "");
}

TEST(NumberTextSweep, EveryFloatOfTheTopBinade) {
    EXPECT_EQ(CompareFloats(0x7F000000, 0x7F7FFFFF, kShortest), "");
    EXPECT_EQ(CompareFloats(0x7F7F0000, 0x7F7FFFFF, kShortestFixed), "");
}

TEST(NumberTextSweep, EveryFloatFrom2Pow20To2Pow21) {
    EXPECT_EQ(CompareFloats(BitsOf(1048576.0f), BitsOf(2097152.0f) - 1, kNineDigits), "");
}

TEST(NumberTextSweep, FloatsAroundEveryPowerOfTwoAndTenAndTheSmallIntegers) {
    for (uint32_t exponent = 1; exponent < 255; ++exponent) {
        const uint32_t power = exponent << 23;
        ASSERT_EQ(CompareFloats(power - 64, power + 64, kAll), "") << exponent;
    }
    for (int exponent = -45; exponent <= 38; ++exponent) {
        const uint32_t power = BitsOf(NearestPowerOfTen<float>(exponent));
        ASSERT_EQ(CompareFloats(power - 64, power + 64, kAll), "") << exponent;
    }
    for (uint32_t n = 0; n <= 100000; ++n) {
        ASSERT_EQ(CompareFloats(BitsOf(static_cast<float>(n)), BitsOf(static_cast<float>(n)), kAll),
                  "");
    }
}

TEST(NumberTextSweep, DoublesAroundEveryPowerOfTwoAndTen) {
    std::string differ;
    const auto check = [&differ](uint64_t bits) {
        const double value = BitCast<double>(bits);
        if (ShortestText(value) != StdShortest(value)) differ += " " + StdShortest(value);
    };
    for (uint64_t exponent = 1; exponent < 2047; ++exponent) {
        for (uint64_t bits = (exponent << 52) - 16; bits <= (exponent << 52) + 16; ++bits)
            check(bits);
    }
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const auto power = BitCast<uint64_t>(NearestPowerOfTen<double>(exponent));
        for (uint64_t bits = power - 16; bits <= power + 16; ++bits) check(bits);
    }
    EXPECT_EQ(differ, "");
}

TEST(NumberTextRandom, FloatBitPatterns) {
    std::mt19937 random(1);
    const auto next = [&random](uint32_t) { return static_cast<uint32_t>(random()); };
    EXPECT_EQ(CompareFloats(next(0), next, 2000000, kAll, true), "");
    // and %.9g against snprintf itself
    EXPECT_EQ(CompareFloats(next(0), next, 300000, kNineDigits, false), "");
}

TEST(NumberTextRandom, DoubleBitPatterns) {
    std::mt19937_64 random(2);
    int differ = 0;
    for (int i = 0; i < 1000000; ++i) {
        const uint64_t bits = random();
        const double value = BitCast<double>(bits);
        // Fixed texts of the largest doubles run to hundreds of digits: every
        // 64th, the others brought within 2^±64.
        int exponent = 0;
        const double fraction = std::frexp(value, &exponent);
        const double fixed =
            i % 64 == 0 ? value : std::ldexp(fraction, static_cast<int>(bits % 128) - 64);
        const int decimals = static_cast<int>(bits >> 61);  // 0 to 7
        if (ShortestText(value) != StdShortest(value) ||
            FixedText(fixed, decimals) != StdFixed(fixed, decimals)) {
            if (++differ <= 5) ADD_FAILURE() << std::hex << bits << ": " << ShortestText(value);
        }
    }
    EXPECT_EQ(differ, 0);
}

TEST(NumberTextRandom, TrackLikeValues) {
    // Coordinates, DLats and heights in metres and the figures of a check.
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> metres(-10000.0, 10000.0);
    std::uniform_real_distribution<double> small(-1e-3, 1e-3);
    int differ = 0;
    for (int i = 0; i < 300000; ++i) {
        const double value = i % 2 == 0 ? metres(random) : small(random);
        const auto single = static_cast<float>(value);
        const int decimals = 2 + i % 3;
        if (ShortestText(single) != StdShortest(single) ||
            ShortestText(value) != StdShortest(value) ||
            NineDigitsText(single) != PrintfNineDigits(single) ||
            ShortestFixedText(single) != StdShortestFixed(single) ||
            FixedText(value, decimals) != StdFixed(value, decimals)) {
            if (++differ <= 5) ADD_FAILURE() << StdShortest(value);
        }
    }
    EXPECT_EQ(differ, 0);
}

// Two decimal places and more of the values k/2^j near 0, 1 and 10000:
// many lie exactly half-way, and their neighbours either side of it.
TEST(NumberText, FixedDoublesRoundHalfWayCasesToEven) {
    int differ = 0;
    for (double base : {0.0, 1.0, 10000.0, -10000.0}) {
        for (int k = 0; k < 4096; ++k) {
            const double centre = base + k / 1024.0;
            for (double value :
                 {std::nextafter(centre, -1e300), centre, std::nextafter(centre, 1e300)}) {
                for (int decimals = 0; decimals <= 6; ++decimals) {
                    if (FixedText(value, decimals) != StdFixed(value, decimals) && ++differ <= 5) {
                        ADD_FAILURE() << StdFixed(value, 12) << " to " << decimals;
                    }
                }
            }
        }
    }
    EXPECT_EQ(differ, 0);
}

TEST(NumberText, SameBytesUnderADecimalCommaLocale) {
    const float singles[] = {0.5f, -1234.5677f, 1e-7f, 3.4028235e38f, 1048576.125f};
    const double doubles[] = {0.5, -1234.5678, 1e-7, 2.675, 1e21};
    std::vector<std::string> before;
    for (float value : singles) {
        before.push_back(ShortestText(value) + " " + ShortestFixedText(value) + " " +
                         NineDigitsText(value));
    }
    for (double value : doubles) before.push_back(ShortestText(value) + " " + FixedText(value, 3));
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    // printf follows the locale: the locale is in force.
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    const std::string comma = printed;
    std::vector<std::string> after;
    for (float value : singles) {
        after.push_back(ShortestText(value) + " " + ShortestFixedText(value) + " " +
                        NineDigitsText(value));
    }
    for (double value : doubles) after.push_back(ShortestText(value) + " " + FixedText(value, 3));
    double read = 0.0;
    const std::string text = "1234.5678e-3";
    const auto result = ReadDouble(text.data(), text.data() + text.size(), read);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(comma, "0,5");
    EXPECT_EQ(after, before);
    EXPECT_EQ(before[0], "0.5 0.5 0.5");
    EXPECT_EQ(result.ptr, text.data() + text.size());
    EXPECT_EQ(read, 1.2345678);
}

TEST(NumberText, BitCastKeepsEveryBit) {
    EXPECT_EQ(BitCast<uint32_t>(1.0f), 0x3F800000u);
    EXPECT_EQ(BitCast<uint32_t>(-0.0f), 0x80000000u);
    EXPECT_EQ(BitCast<uint64_t>(-2.0), 0xC000000000000000ull);
    const float nan = FloatOf(0x7FC01234u);
    EXPECT_EQ(BitsOf(nan), 0x7FC01234u);
    EXPECT_EQ(BitCast<double>(BitCast<uint64_t>(0.1)), 0.1);
}

}  // namespace
}  // namespace virelap
