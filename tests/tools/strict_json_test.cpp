/*
 * Checks the tests' own JSON reader from both sides: texts it must refuse with std::runtime_error,
 * and one document whose values, types and decoded strings must come out exactly. The last test
 * repeats number reading under a German numeric locale, which NumericLocale sets and puts back
 * when the scope ends.
 */
#include "tools/strict_json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace virelap::testing {
namespace {

// What a reader of the tools' output must refuse, or a test that reads it
// back would pass on output that other programs reject.
TEST(ParseStrictJson, RefusesWhatIsNotJson) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"NaN", "[NaN]"},
        {"infinity", "[Infinity]"},
        {"text after the value", "{} x"},
        {"second value", "1 2"},
        {"raw control character", std::string("[\"a\x01\"]")},
        {"raw line break in a string", "[\"a\nb\"]"},
        {"lone continuation byte", "[\"\x80\"]"},
        {"overlong slash", "[\"\xc0\xaf\"]"},
        {"encoded surrogate", "[\"\xed\xa0\x80\"]"},
        {"beyond U+10FFFF", "[\"\xf4\x90\x80\x80\"]"},
        {"unpaired high surrogate", "[\"\\ud800\"]"},
        {"unpaired low surrogate", "[\"\\udc00\"]"},
        {"unknown escape", "[\"\\x41\"]"},
        {"duplicate key", "{\"a\": 1, \"b\": 2, \"a\": 3}"},
        {"duplicate key in a nested object", "[{\"a\": {\"k\": 1, \"k\": 1}}]"},
        {"leading zero", "[01]"},
        {"trailing comma", "[1,]"},
        {"decimal comma", "{\"x\": 0,5}"},
        {"empty", ""},
    };
    for (const Case& c : cases) EXPECT_THROW(ParseStrictJson(c.text), std::runtime_error) << c.name;
}

TEST(ParseStrictJson, ReadsValuesAndTheirTypes) {
    const JsonValue v = ParseStrictJson(
        " {\"n\": [0, -2147483648, 18446744073709551615, 0.1, -2.5e-3, 3.40282347e+38],"
        " \"s\": \"caf\\u00e9 \\ud83d\\ude00 \xc3\xa9\\t\", \"b\": [true, false, null],"
        " \"o\": {}, \"a\": [[]]} ");
    ASSERT_EQ(v.type, JsonValue::Type::Object);
    ASSERT_EQ(v["n"].size(), 6u);
    EXPECT_EQ(v["n"][0].number, 0.0);
    EXPECT_EQ(v["n"][1].number, -2147483648.0);
    // The largest 64-bit unsigned value has no exact double; the reader's conversion and this
    // literal both round to 2^64.
    EXPECT_EQ(v["n"][2].number, 18446744073709551615.0);
    EXPECT_EQ(v["n"][3].number, 0.1);
    EXPECT_EQ(v["n"][4].number, -2.5e-3);
    // This is the largest finite float, so the value must come back from double without turning
    // into infinity.
    EXPECT_EQ(static_cast<float>(v["n"][5].number), 3.40282347e+38f);
    EXPECT_EQ(v["s"].text, "caf\xc3\xa9 \xf0\x9f\x98\x80 \xc3\xa9\t");
    EXPECT_EQ(v["b"][0].type, JsonValue::Type::Bool);
    EXPECT_TRUE(v["b"][0].boolean);
    EXPECT_FALSE(v["b"][1].boolean);
    EXPECT_EQ(v["b"][2].type, JsonValue::Type::Null);
    EXPECT_EQ(v["o"].type, JsonValue::Type::Object);
    EXPECT_EQ(v["o"].size(), 0u);
    EXPECT_EQ(v["a"][0].type, JsonValue::Type::Array);
    EXPECT_THROW(v["missing"], std::out_of_range);
    EXPECT_THROW(v["n"][6], std::out_of_range);
}

// The numeric part of the C locale for one scope.
class NumericLocale {
  public:
    // A null name only asks for the current locale. The answer is copied into before_ ahead of the
    // second call, which may overwrite the string that setlocale returned.
    explicit NumericLocale(const char* name) : before_(std::setlocale(LC_NUMERIC, nullptr)) {
        set_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    // Runs on a skip or a failed assertion too, so later tests in the process see the locale they
    // started with.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, before_.c_str()); }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    bool set() const { return set_; }

  private:
    std::string before_;
    bool set_ = false;
};

// The window sets the C locale from the environment; under a decimal comma a
// reader built on strtod would stop at the point.
TEST(ParseStrictJson, ReadsNumbersTheSameUnderADecimalComma) {
    const NumericLocale comma("de_DE.UTF-8");
    // When setlocale returns null it has changed nothing, and the test would pass without having
    // met a decimal comma.
    if (!comma.set()) GTEST_SKIP() << "no de_DE.UTF-8 locale; scripts/install-deps.sh makes it";
    const JsonValue v = ParseStrictJson("[249.999985, -0.5, 1e-3]");
    EXPECT_EQ(v[0].number, 249.999985);
    EXPECT_EQ(v[1].number, -0.5);
    EXPECT_EQ(v[2].number, 1e-3);
}

}  // namespace
}  // namespace virelap::testing
