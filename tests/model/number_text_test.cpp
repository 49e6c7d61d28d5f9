// The texts themselves are held to the standard library's by the table of
// number_formats/, which runs as WebAssembly too; here what that program
// cannot show: that the locale has no say, and BitCast.
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace virelap {
namespace {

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
    const auto nan = BitCast<float>(0x7FC01234u);
    EXPECT_EQ(BitCast<uint32_t>(nan), 0x7FC01234u);
    EXPECT_EQ(BitCast<double>(BitCast<uint64_t>(0.1)), 0.1);
}

}  // namespace
}  // namespace virelap
