/*
 * Pins down the text of the JSON writer byte by byte: the escaping of strings, the digits of
 * floats, and where commas, line breaks and indentation go. JsonEscape and JsonFloat are tested
 * alone first, then JsonWriter through sequences of Begin, Key, value and End calls. Much of the
 * output is also read back, by the strict parser or by from_chars, to show that it is valid and
 * loses nothing.
 */
#include "tools/dump/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

#include "tools/strict_json.h"

namespace virelap::dump {
namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The expected text is without the surrounding quotes.
struct EscapeCase {
    std::string name;
    std::string bytes;
    std::string escaped;
};
// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// EscapeCase. It prints the name in place of bytes that may not be valid UTF-8.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscapeTest, EscapesAsExpectedAndReadsBackAsValidJson) {
    const EscapeCase& c = GetParam();
    const std::string escaped = JsonEscape(c.bytes);
    EXPECT_EQ(escaped, c.escaped);
    EXPECT_NO_THROW(testing::ParseStrictJson("\"" + escaped + "\""));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonEscapeTest,
    ::testing::Values(
        EscapeCase{"Plain", "TRK Loaded...", "TRK Loaded..."}, EscapeCase{"Empty", "", ""},
        EscapeCase{"QuoteAndBackslash", "a\"b\\c", "a\\\"b\\\\c"},
        EscapeCase{"Controls", std::string("\n\t\x1f\x01", 4) + std::string(1, '\0'),
                   "\\u000a\\u0009\\u001f\\u0001\\u0000"},
        EscapeCase{"DeleteAndSlashStayRaw", "\x7f/", "\x7f/"},
        EscapeCase{"ValidTwoThreeFourByteUtf8", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8f\x81",
                   "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8f\x81"},
        EscapeCase{"HighestCodePoint", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        EscapeCase{"Latin1Byte", "caf\xe9.dat", "caf\\u00e9.dat"},
        EscapeCase{"LoneContinuation", "\x80x", "\\u0080x"},
        EscapeCase{"OverlongSlash", "\xc0\xaf", "\\u00c0\\u00af"},
        EscapeCase{"OverlongThreeByte", "\xe0\x80\xaf", "\\u00e0\\u0080\\u00af"},
        EscapeCase{"Surrogate", "\xed\xa0\x80", "\\u00ed\\u00a0\\u0080"},
        EscapeCase{"BeyondU10FFFF", "\xf4\x90\x80\x80", "\\u00f4\\u0090\\u0080\\u0080"},
        EscapeCase{"NeverALeadByte", "\xf5\xff", "\\u00f5\\u00ff"},
        EscapeCase{"CutShortAtTheEnd", "a\xe2\x82", "a\\u00e2\\u0082"},
        EscapeCase{"BrokenThenValid", "\xe2(\xc3\xa9", "\\u00e2(\xc3\xa9"}),
    [](const auto& info) { return info.param.name; });

TEST(JsonFloatTest, PrintsNineSignificantDigits) {
    EXPECT_EQ(JsonFloat(0.0f), "0");
    EXPECT_EQ(JsonFloat(-0.0f), "-0");
    EXPECT_EQ(JsonFloat(1000.0f), "1000");
    // The float nearest to 0.1 is slightly above it, which the ninth digit shows. Nine digits are
    // enough to tell any two floats apart; trailing zeros are dropped.
    EXPECT_EQ(JsonFloat(0.1f), "0.100000001");
    EXPECT_EQ(JsonFloat(-2.5f), "-2.5");
    EXPECT_EQ(JsonFloat(16777216.0f), "16777216");
    EXPECT_EQ(JsonFloat(std::numeric_limits<float>::max()), "3.40282347e+38");
}

TEST(JsonFloatTest, NonFiniteValuesBecomeNull) {
    EXPECT_EQ(JsonFloat(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(JsonFloat(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(JsonFloat(-std::numeric_limits<float>::infinity()), "null");
}

TEST(JsonFloatTest, EveryPrintedFloatReadsBackAsTheSameFloat) {
    // Bit patterns spread over all exponents, denormals included.
    for (uint64_t step = 0; step < 20000; ++step) {
        // The last step gives 19999 * 214739 + 7 = 4294565268, just below 2^32, so the patterns
        // climb once through the whole range without wrapping. From step 10001 on the sign bit is
        // set.
        const auto bits = static_cast<uint32_t>(step * 214739u + 7u);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = JsonFloat(value);
        float back = 0.0f;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(read.ec, std::errc{}) << text;
        // from_chars stops without an error at the first character it cannot use, so the end of
        // the read has to be checked too.
        ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

TEST(JsonWriterTest, PlacesCommasLineBreaksAndIndentation) {
    std::ostringstream out;
    JsonWriter json(out);
    using Layout = JsonWriter::Layout;
    json.BeginObject(Layout::Block);
    json.Key("a");
    json.BeginArray();
    json.Int(1);
    json.Int(-2147483648LL);
    json.Bool(true);
    json.EndArray();
    json.Key("empty");
    // An empty block gets no line break between its brackets.
    json.BeginArray(Layout::Block);
    json.EndArray();
    json.Key("rows");
    json.BeginArray(Layout::Block);
    json.BeginObject();
    // Keys are escaped like strings, here the quote.
    json.Key("k\"");
    json.String("v\n");
    json.Key("f");
    json.Float(1.5f);
    json.EndObject();
    json.BeginArray();
    json.EndArray();
    json.EndArray();
    json.Key("no");
    json.Bool(false);
    json.EndObject();
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"a\": [1, -2147483648, true],\n"
              "  \"empty\": [],\n"
              "  \"rows\": [\n"
              "    {\"k\\\"\": \"v\\u000a\", \"f\": 1.5},\n"
              "    []\n"
              "  ],\n"
              "  \"no\": false\n"
              "}\n");
    EXPECT_NO_THROW(testing::ParseStrictJson(out.str()));
}

// An array of floats at once is the text of the same array made value by
// value: empty, short, longer than the writer's few numbers at a time, with
// values JSON has no number for, inside a block and at the top level.
TEST(JsonWriterTest, AFloatArrayIsTheArrayOfItsFloats) {
    using Layout = JsonWriter::Layout;
    const std::vector<std::vector<float>> arrays = {
        {},
        {1.5f},
        {-0.0f, 3.0f, 1e-7f},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {INFINITY, std::nanf(""), 16777217.0f},
    };
    // Both runs make the same calls around the floats, so a difference in the text can only come
    // from FloatArray.
    const auto write = [&arrays](bool atOnce) {
        std::ostringstream out;
        JsonWriter json(out);
        json.BeginArray(Layout::Block);
        for (const std::vector<float>& values : arrays) {
            if (atOnce) {
                json.FloatArray(values);
            } else {
                json.BeginArray();
                for (float value : values) json.Float(value);
                json.EndArray();
            }
        }
        json.EndArray();
        // A second top-level value starts on a new line, with no comma before it.
        const float last[] = {0.1f, 0.2f};
        if (atOnce) {
            json.FloatArray(last);
        } else {
            json.BeginArray();
            for (float value : last) json.Float(value);
            json.EndArray();
        }
        return out.str();
    };
    const std::string expected = write(false);
    EXPECT_EQ(write(true), expected);
    // Equal texts could both be wrong in the same way, so two pieces are also compared with
    // literals.
    EXPECT_NE(expected.find("\n  [1, 2, 3, 4, 5, 6, 7, 8, 9],\n"), std::string::npos) << expected;
    EXPECT_TRUE(expected.ends_with("]\n[0.100000001, 0.200000003]\n")) << expected;
}

// The writer hands its text to the stream in pieces: each top-level value is
// there as soon as it ends, and one far longer than a piece comes out whole.
TEST(JsonWriterTest, EachTopLevelValueReachesTheStreamWhenItEnds) {
    std::ostringstream out;
    JsonWriter json(out);
    std::string expected = "[";
    json.BeginArray();
    for (int i = 0; i < 30000; ++i) {
        // A quarter is exact in binary and 29999.25 has only seven digits, so the text expected
        // can be built from the integer.
        json.Float(static_cast<float>(i) + 0.25f);
        expected += (i > 0 ? ", " : "") + std::to_string(i) + ".25";
    }
    json.EndArray();
    expected += "]\n";
    // The writer is still alive here, so the text cannot have waited for its destructor.
    EXPECT_EQ(out.str(), expected);
    json.Int(7);
    // A bare number ends a top-level value too, but no line feed follows it as it does after an
    // array.
    EXPECT_EQ(out.str(), expected + "7");
}

}  // namespace
}  // namespace virelap::dump
