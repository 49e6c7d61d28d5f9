// The number texts of model/number_text.h: a table of the formats they
// promise, on the values where they are easiest to get wrong, and seeded
// sweeps of bit patterns. Natively each text is held to the standard
// library's as well (to_chars, from_chars, snprintf). The WebAssembly build's
// library has no floating-point to_chars or from_chars: there the table's
// texts, snprintf for the fixed and nine-digit texts, and each sweep's digest
// (which the native run pins to the library's texts) stand in for it.
//
// Prints one line "PASS name" or "FAIL name: why" per check and exits with 1
// when any failed.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/number_text.h"

// libstdc++ has them; libc++ before 17 has not.
#if defined(__cpp_lib_to_chars)
#define VIRELAP_LIBRARY_TEXTS 1
#else
#define VIRELAP_LIBRARY_TEXTS 0
#endif

namespace virelap {
namespace {

constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

// ---- The texts, ours and the library's -------------------------------------

enum class Text { Shortest, ShortestFixed, NineDigits };

std::string Ours(Text text, float value) {
    switch (text) {
        case Text::Shortest:
            return ShortestText(value);
        case Text::ShortestFixed:
            return ShortestFixedText(value);
        case Text::NineDigits:
            return NineDigitsText(value);
    }
    return {};
}

std::string Printf(const char* format, double value, int precision) {
    char text[2 * kFixedTextCapacity];
    const int length = std::snprintf(text, sizeof text, format, precision, value);
    return std::string(text, static_cast<size_t>(length));
}

std::string NineDigitsPrintf(float value) {
    return Printf("%.*g", static_cast<double>(value), 9);
}

std::string FixedPrintf(double value, int decimals) {
    return Printf("%.*f", value, decimals);
}

#if VIRELAP_LIBRARY_TEXTS
template <typename Float>
std::string LibraryShortest(Float value) {
    char text[kShortestTextCapacity];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Library(Text text, float value) {
    char buffer[kShortestTextCapacity];
    switch (text) {
        case Text::Shortest:
            return LibraryShortest(value);
        case Text::ShortestFixed:
            return std::string(
                buffer,
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
        case Text::NineDigits:
            return NineDigitsPrintf(value);
    }
    return {};
}
#endif

// What a read gives: how much it took, its error and the value's bits (the
// value starts as 12345 and changes only without an error).
struct Read {
    std::ptrdiff_t consumed = 0;
    std::errc error = std::errc();
    uint64_t bits = 0;
    bool operator==(const Read&) const = default;
    // By the error's name: its number differs between C libraries.
    std::string Text() const {
        const char* name = error == std::errc()                      ? "ok"
                           : error == std::errc::invalid_argument    ? "invalid"
                           : error == std::errc::result_out_of_range ? "out of range"
                                                                     : "other";
        char text[80];
        std::snprintf(text, sizeof text, "%td %s %016llx", consumed, name,
                      static_cast<unsigned long long>(bits));
        return text;
    }
};

constexpr uint64_t kUnchanged = 0x40C81C8000000000ull;  // 12345

Read OursRead(std::string_view text) {
    double value = 12345.0;
    const auto result = ReadDouble(text.data(), text.data() + text.size(), value);
    return {result.ptr - text.data(), result.ec, BitCast<uint64_t>(value)};
}

#if VIRELAP_LIBRARY_TEXTS
Read LibraryRead(std::string_view text) {
    double value = 12345.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return {result.ptr - text.data(), result.ec, BitCast<uint64_t>(value)};
}
#endif

// ---- Checks ------------------------------------------------------------------

int failures = 0;

// What differs in one check: a count and the first few.
class Differences {
  public:
    void Add(const std::string& what) {
        if (++count_ <= 5) shown_ += "\n  " + what;
    }
    void Expect(const std::string& where, const std::string& ours, const std::string& expected) {
        if (ours != expected) Add(where + ": " + ours + " instead of " + expected);
    }
    void Report(const std::string& name) const {
        if (count_ == 0) {
            std::printf("PASS number formats: %s\n", name.c_str());
        } else {
            ++failures;
            std::printf("FAIL number formats: %s: %d differ:%s\n", name.c_str(), count_,
                        shown_.c_str());
        }
        std::fflush(stdout);
    }

  private:
    int count_ = 0;
    std::string shown_;
};

std::string Hex(uint64_t bits) {
    char text[24];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(bits));
    return text;
}

// FNV-1a over every text of a sweep, each ended by a newline: the same in
// every build exactly when every text is.
class Digest {
  public:
    void Add(std::string_view text) {
        for (char c : text) Mix(static_cast<unsigned char>(c));
        Mix('\n');
    }
    uint64_t Value() const { return value_; }

  private:
    void Mix(unsigned char c) { value_ = (value_ ^ c) * 0x100000001B3ull; }
    uint64_t value_ = 0xCBF29CE484222325ull;
};

// A sweep's texts: each against the library's where there is one, and all of
// them against the digest they have natively.
class Sweep {
  public:
    Sweep(std::string name, uint64_t digest) : name_(std::move(name)), pinned_(digest) {}
    // where() names the text when it differs.
    template <typename Where>
    void Take(const Where& where, const std::string& ours,
              [[maybe_unused]] const std::string& library) {
        digest_.Add(ours);
        if (VIRELAP_LIBRARY_TEXTS && ours != library) differences_.Expect(where(), ours, library);
    }
    // A reference that every build has.
    template <typename Where>
    void TakeAlways(const Where& where, const std::string& ours, const std::string& reference) {
        digest_.Add(ours);
        if (ours != reference) differences_.Expect(where(), ours, reference);
    }
    ~Sweep() {
        if (digest_.Value() != pinned_) {
            differences_.Add("digest " + Hex(digest_.Value()) + " instead of " + Hex(pinned_));
        }
        differences_.Report(name_);
    }

  private:
    std::string name_;
    uint64_t pinned_;
    Digest digest_;
    Differences differences_;
};

#if VIRELAP_LIBRARY_TEXTS
#define LIBRARY(expression) (expression)
#else
#define LIBRARY(expression) std::string()
#endif

// ---- The table -----------------------------------------------------------------

// Each writer on the values at its edges: zeros, the least subnormal and the
// least normal, the largest finite, the powers of ten where the shortest text
// turns scientific, decimal ties, and infinities and NaN, which every output
// writes as they come.
void FloatTable() {
    struct Case {
        float value;
        const char* shortest;
        const char* shortestFixed;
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
        {1004.6591f, "1004.6591", "1004.6591", "1004.65912"},
        {-9999.999f, "-9999.999", "-9999.999", "-9999.99902"},
        // Where the shortest text turns scientific: "1e-04" is shorter than
        // "0.0001"; "0.001" and "1e-03" tie, and a tie is fixed.
        {0.0001f, "1e-04", "0.0001", "9.99999975e-05"},
        {0.001f, "0.001", "0.001", "0.00100000005"},
        {10000.0f, "10000", "10000", "10000"},
        {100000.0f, "1e+05", "100000", "100000"},
        {123456792.0f, "123456792", "123456792", "123456792"},
        // %.9g turns scientific at 1e9, and the rounding may carry into it.
        {999999999.0f, "1e+09", "1000000000", "1e+09"},
        {16777216.0f, "16777216", "16777216", "16777216"},
        {9999998976.0f, "9999998976", "9999998976", "9.99999898e+09"},
        // A whole number in fixed notation is written in full.
        {1e20f, "1e+20", "100000002004087734272", "1.00000002e+20"},
        // Decimal ties of %.9g: half to even.
        {1048576.125f, "1048576.1", "1048576.1", "1048576.12"},
        {1048576.375f, "1048576.4", "1048576.4", "1048576.38"},
        {std::numeric_limits<float>::max(), "3.4028235e+38",
         "340282346638528859811704183484516925440", "3.40282347e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38",
         "0.000000000000000000000000000000000000011754944", "1.17549435e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45",
         "0.000000000000000000000000000000000000000000001", "1.40129846e-45"},
        {kFloatInf, "inf", "inf", "inf"},
        {-kFloatInf, "-inf", "-inf", "-inf"},
        {kFloatNaN, "nan", "nan", "nan"},
        {-kFloatNaN, "-nan", "-nan", "-nan"},
    };
    const struct {
        Text text;
        const char* name;
        const char* Case::*expected;
    } writers[] = {{Text::Shortest, "table: shortest float", &Case::shortest},
                   {Text::ShortestFixed, "table: shortest fixed float", &Case::shortestFixed},
                   {Text::NineDigits, "table: %.9g of a float", &Case::nine}};
    for (const auto& writer : writers) {
        Differences differences;
        for (const Case& c : cases) {
            const std::string expected = c.*writer.expected;
            differences.Expect(expected, Ours(writer.text, c.value), expected);
            if (VIRELAP_LIBRARY_TEXTS) {
                differences.Expect("the library's " + expected,
                                   LIBRARY(Library(writer.text, c.value)), expected);
            }
        }
        differences.Report(writer.name);
    }
}

const std::string k1e300Whole =
    "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637"
    "137508044786404370444383288387817694252323536043057564479218478670698284838720092657580"
    "373783023379478809005936895323497079994508111903896764088007465274278014249457925878882"
    "0056842838115669472196386865459400540160";
const std::string kMaxWhole =
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589"
    "558632766878171540458953514382464234321326889464182768467546703537516986049910576551282"
    "076245490090389328944075868508455133942304583236903222948165808559332123348274797826204"
    "144723168738177180919299881250404026184124858368";

void DoubleTable() {
    struct Shortest {
        double value;
        const char* text;
    };
    const Shortest shortest[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-0.001, "-0.001"},
        {1e-4, "1e-04"},
        {123e-7, "1.23e-05"},
        {10000.0, "10000"},
        {1e5, "1e+05"},
        {1e21, "1e+21"},
        {123456789012345678.0, "123456789012345680"},
        {9007199254740993.0, "9007199254740992"},
        {4.9406564584124654e-324, "5e-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {kMax, "1.7976931348623157e+308"},
        {-kInf, "-inf"},
        {kNaN, "nan"},
        {-kNaN, "-nan"},
    };
    Differences shortestDifferences;
    for (const Shortest& c : shortest) {
        shortestDifferences.Expect(c.text, ShortestText(c.value), c.text);
        if (VIRELAP_LIBRARY_TEXTS) {
            shortestDifferences.Expect("the library's " + std::string(c.text),
                                       LIBRARY(LibraryShortest(c.value)), c.text);
        }
    }
    shortestDifferences.Report("table: shortest double");

    struct Fixed {
        double value;
        int decimals;
        std::string text;
    };
    const Fixed fixed[] = {
        {0.0, 2, "0.00"},
        {-0.0, 2, "-0.00"},
        {-0.0, 0, "-0"},
        {0.125, 2, "0.12"},  // half-way: to even
        {0.375, 2, "0.38"},
        {2.675, 2, "2.67"},  // just below half-way
        {0.005, 2, "0.01"},  // just above half-way
        {-0.001, 2, "-0.00"},
        {1.5, 0, "2"},
        {2.5, 0, "2"},
        {1.5, -1, "2"},  // decimals below 0 are 0
        {1e22, 2, "10000000000000000000000.00"},
        {123456789012345678.0, 1, "123456789012345680.0"},
        {1e300, 2, k1e300Whole + ".00"},
        // The 309 whole digits of the largest double.
        {kMax, 0, kMaxWhole},
        {-kMax, 3, "-" + kMaxWhole + ".000"},
        // 40 decimals, the most there are; more are taken as 40.
        {0.1, 40, "0.1000000000000000055511151231257827021182"},
        {0.1, 100, "0.1000000000000000055511151231257827021182"},
        {1.0 / 3.0, 40, "0.3333333333333333148296162562473909929395"},
        {4.9406564584124654e-324, 40, "0.0000000000000000000000000000000000000000"},
        {-1e-40, 40, "-0.0000000000000000000000000000000000000001"},
        {kInf, 3, "inf"},
        {-kInf, 0, "-inf"},
        {kNaN, 2, "nan"},
        {-kNaN, 2, "-nan"},
    };
    Differences fixedDifferences;
    for (const Fixed& c : fixed) {
        const std::string where = c.text.substr(0, 24) + " (" + std::to_string(c.decimals) + ")";
        fixedDifferences.Expect(where, FixedText(c.value, c.decimals), c.text);
        fixedDifferences.Expect("snprintf's " + where,
                                FixedPrintf(c.value, std::clamp(c.decimals, 0, kMaxFixedDecimals)),
                                c.text);
    }
    fixedDifferences.Report("table: fixed double");
}

void ReadTable() {
    const auto out = std::errc::result_out_of_range;
    const auto invalid = std::errc::invalid_argument;
    const std::string zeros(400, '0');
    struct Case {
        std::string text;
        Read read;
    };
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
        {"0." + zeros + "e-999", {static_cast<std::ptrdiff_t>(zeros.size()) + 7, {}, 0}},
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
        {"-e5", {0, invalid, kUnchanged}},
        // Beyond the largest double and at or below half the least: out of
        // range, and the value stays.
        {"1e400", {5, out, kUnchanged}},
        {"-1e400", {6, out, kUnchanged}},
        {"1e-400", {6, out, kUnchanged}},
        {"-0.0001e-400", {12, out, kUnchanged}},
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
        {"9007199254740993." + zeros + "1",
         {static_cast<std::ptrdiff_t>(zeros.size()) + 18,
          {},
          BitCast<uint64_t>(9007199254740994.0)}},
        {"1" + zeros + "e-400",
         {static_cast<std::ptrdiff_t>(zeros.size()) + 6, {}, 0x3FF0000000000000ull}},
    };
    Differences differences;
    for (const Case& c : cases) {
        const std::string where = '"' + c.text.substr(0, 30) + '"';
        differences.Expect(where, OursRead(c.text).Text(), c.read.Text());
#if VIRELAP_LIBRARY_TEXTS
        differences.Expect("the library's " + where, LibraryRead(c.text).Text(), c.read.Text());
#endif
    }
    differences.Report("table: read double");
}

// ---- The sweeps -------------------------------------------------------------------

float FloatOf(uint32_t bits) {
    return BitCast<float>(bits);
}
uint32_t BitsOf(float value) {
    return BitCast<uint32_t>(value);
}

// The float texts of one float into a sweep.
void TakeFloat(Sweep& sweep, uint32_t bits, bool shortest, bool shortestFixed, bool nine) {
    const float value = FloatOf(bits);
    const auto where = [bits] { return Hex(bits); };
    const auto whereFixed = [bits] { return Hex(bits) + " fixed"; };
    const auto whereNine = [bits] { return Hex(bits) + " %.9g"; };
    if (shortest) {
        sweep.Take(where, ShortestText(value), LIBRARY(Library(Text::Shortest, value)));
    }
    if (shortestFixed) {
        sweep.Take(whereFixed, ShortestFixedText(value),
                   LIBRARY(Library(Text::ShortestFixed, value)));
    }
    if (nine) sweep.TakeAlways(whereNine, NineDigitsText(value), NineDigitsPrintf(value));
}

void FloatSweeps() {
    {
        Sweep sweep("sweep: floats of random bits", 0x49A8EBD98BCD1C07ull);
        std::mt19937 random(1);
        for (int i = 0; i < 1000000; ++i) {
            TakeFloat(sweep, static_cast<uint32_t>(random()), true, true, true);
        }
    }
    {
        // The least subnormals, from 2^-149 to 2^-128; the largest binade,
        // whose fixed texts are whole numbers of 39 digits; and from 2^20,
        // where the steps are eighths and every other float is a %.9g
        // half-way case.
        Sweep sweep("sweep: floats of the least subnormals, the largest and from 2^20",
                    0xC9BEDBBEB9CFFA0Cull);
        for (uint32_t bits = 1; bits < (1u << 21); ++bits) TakeFloat(sweep, bits, true, true, true);
        for (uint32_t bits = 0x7F000000; bits <= 0x7F7FFFFF; ++bits) {
            TakeFloat(sweep, bits, true, bits >= 0x7F7F0000, false);
        }
        for (uint32_t bits = BitsOf(1048576.0f); bits < BitsOf(2097152.0f); ++bits) {
            TakeFloat(sweep, bits, false, false, true);
        }
    }
    {
        Sweep sweep("sweep: floats around every power of two and ten", 0x7F47839080F92864ull);
        for (uint32_t exponent = 1; exponent < 255; ++exponent) {
            const uint32_t power = exponent << 23;
            for (uint32_t bits = power - 64; bits <= power + 64; ++bits) {
                TakeFloat(sweep, bits, true, true, true);
            }
        }
        for (int exponent = -45; exponent <= 38; ++exponent) {
            // Near enough to the nearest float, and the same in every build.
            const std::string text = "1e" + std::to_string(exponent);
            double nearest = 0.0;
            ReadDouble(text.data(), text.data() + text.size(), nearest);
            const uint32_t power = BitsOf(static_cast<float>(nearest));
            for (uint32_t bits = power - 64; bits <= power + 64; ++bits) {
                TakeFloat(sweep, bits, true, true, true);
            }
        }
    }
}

void DoubleSweeps() {
    {
        Sweep sweep("sweep: doubles of random bits", 0x4B0E8F6AC67C2D7Cull);
        std::mt19937_64 random(2);
        for (int i = 0; i < 500000; ++i) {
            const uint64_t bits = random();
            const double value = BitCast<double>(bits);
            sweep.Take([bits] { return Hex(bits); }, ShortestText(value),
                       LIBRARY(LibraryShortest(value)));
            // Fixed texts of the largest doubles run to hundreds of digits:
            // every 64th, the others brought within 2^±64.
            int exponent = 0;
            const double fraction = std::frexp(value, &exponent);
            const double fixed =
                i % 64 == 0 ? value : std::ldexp(fraction, static_cast<int>(bits % 128) - 64);
            const int decimals = static_cast<int>((bits >> 52) % (kMaxFixedDecimals + 1));
            sweep.TakeAlways(
                [bits, decimals] { return Hex(bits) + " fixed " + std::to_string(decimals); },
                FixedText(fixed, decimals), FixedPrintf(fixed, decimals));
        }
    }
    {
        Sweep sweep("sweep: doubles around every power of two and ten", 0x2CAF4194C2E159D5ull);
        for (uint64_t exponent = 1; exponent < 2047; ++exponent) {
            for (uint64_t bits = (exponent << 52) - 16; bits <= (exponent << 52) + 16; ++bits) {
                const double value = BitCast<double>(bits);
                sweep.Take([bits] { return Hex(bits); }, ShortestText(value),
                           LIBRARY(LibraryShortest(value)));
            }
        }
    }
    {
        // Two decimals and more of the values k/2^10 near 0, 1 and ±10000:
        // many lie exactly half-way, and their neighbours either side of it.
        Sweep sweep("sweep: fixed doubles at and around half-way", 0xE109BFDDEB7D6EA0ull);
        for (double base : {0.0, 1.0, 10000.0, -10000.0}) {
            for (int k = 0; k < 4096; ++k) {
                const double centre = base + k / 1024.0;
                for (double value :
                     {std::nextafter(centre, -kInf), centre, std::nextafter(centre, kInf)}) {
                    for (int decimals = 0; decimals <= 6; ++decimals) {
                        sweep.TakeAlways(
                            [value, decimals] {
                                return ShortestText(value) + " to " + std::to_string(decimals);
                            },
                            FixedText(value, decimals), FixedPrintf(value, decimals));
                    }
                }
            }
        }
    }
}

// The doubles nearest the decimal half-way points k.5·10^-decimals and their
// neighbours: where a product in a double cannot tell which way they round.
void FixedNearDecimalHalfWaySweep() {
    Sweep sweep("sweep: fixed doubles next to decimal half-way points", 0x0B7191716BC3418Cull);
    std::mt19937_64 random(6);
    for (int i = 0; i < 100000; ++i) {
        const int decimals = static_cast<int>(random() % 23);
        const uint64_t k = random() >> (11 + random() % 40);
        const std::string text = std::to_string(k) + "5e-" + std::to_string(decimals + 1);
        double nearest = 0.0;
        ReadDouble(text.data(), text.data() + text.size(), nearest);
        double value = nearest;
        for (int step = 0; step < 3; ++step) value = std::nextafter(value, -kInf);
        for (int step = 0; step < 7; ++step, value = std::nextafter(value, kInf)) {
            sweep.TakeAlways(
                [value, decimals] {
                    return Printf("%.*e", value, 20) + " to " + std::to_string(decimals);
                },
                FixedText(value, decimals), FixedPrintf(value, decimals));
        }
    }
}

// Coordinates, DLats and heights in metres and the small figures of a
// check, each text of them as the outputs write it.
void TrackLikeSweep() {
    Sweep sweep("sweep: track-like values", 0xD7D9ED683C9FE178ull);
    std::mt19937_64 random(3);
    for (int i = 0; i < 300000; ++i) {
        // [0, 1) from 53 random bits, the same in every build.
        const double unit = std::ldexp(static_cast<double>(random() >> 11), -53);
        const double value = i % 2 == 0 ? unit * 20000.0 - 10000.0 : unit * 2e-3 - 1e-3;
        const auto single = static_cast<float>(value);
        const int decimals = 2 + i % 3;
        const auto where = [value] { return ShortestText(value); };
        sweep.Take(where, ShortestText(value), LIBRARY(LibraryShortest(value)));
        sweep.Take(where, ShortestText(single), LIBRARY(LibraryShortest(single)));
        sweep.Take(where, ShortestFixedText(single), LIBRARY(Library(Text::ShortestFixed, single)));
        sweep.TakeAlways(where, NineDigitsText(single), NineDigitsPrintf(single));
        sweep.TakeAlways(where, FixedText(value, decimals), FixedPrintf(value, decimals));
    }
}

void TakeRead(Sweep& sweep, const std::string& text) {
    sweep.Take([&text] { return '"' + text.substr(0, 40) + '"'; }, OursRead(text).Text(),
               LIBRARY(LibraryRead(text).Text()));
}

void ReadSweeps() {
    {
        Sweep sweep("sweep: reads of random doubles and digit strings", 0x6397E115572CC8D8ull);
        std::mt19937_64 random(5);
        for (int i = 0; i < 300000; ++i) {
            const double value = BitCast<double>(random());
            TakeRead(sweep, ShortestText(value));
            TakeRead(sweep, Printf("%.*e", value, 16));
        }
        for (int i = 0; i < 300000; ++i) {
            std::string digits;
            const int count = 1 + static_cast<int>(random() % 30);
            for (int d = 0; d < count; ++d) digits += static_cast<char>('0' + random() % 10);
            if (random() % 2 == 0) digits.insert(random() % digits.size(), ".");
            TakeRead(sweep, digits + "e" + std::to_string(static_cast<int>(random() % 700) - 350));
        }
    }
    {
        // The exact texts of the points half-way between neighbouring
        // doubles, and of the same points moved by one in their 18th and 40th
        // digit, where only all digits tell which way a text rounds; the
        // exact point itself goes to the even neighbour.
        Sweep sweep("sweep: reads of half-way points", 0xC66D8F2115FA8E30ull);
        std::mt19937_64 random(4);
        for (int i = 0; i < 3000; ++i) {
            const double low = BitCast<double>(random() >> 1);
            if (!(low < kMax)) continue;
            const double high = std::nextafter(low, kInf);
            // (low + high) / 2 exactly: low's exact digits plus half of its step.
            const long double half = (static_cast<long double>(low) + high) / 2;
            char exact[1200];
            std::snprintf(exact, sizeof exact, "%.800Le", half);
            const std::string text = exact;
            const size_t e = text.find('e');
            for (const std::string& variant :
                 {text, text.substr(0, 19) + text.substr(e), text.substr(0, 41) + text.substr(e)}) {
                for (char last : {'\0', '1', '9'}) {
                    std::string moved = variant;
                    if (last != '\0' && variant != text) moved[moved.find('e') - 1] = last;
                    TakeRead(sweep, moved);
                }
            }
            const double even = (BitCast<uint64_t>(low) & 1) == 0 ? low : high;
            sweep.TakeAlways(
                [low] { return "the half-way point above " + Hex(BitCast<uint64_t>(low)); },
                Hex(OursRead(text).bits), Hex(BitCast<uint64_t>(even)));
        }
    }
}

}  // namespace
}  // namespace virelap

int main() {
    virelap::FloatTable();
    virelap::DoubleTable();
    virelap::ReadTable();
    virelap::FloatSweeps();
    virelap::DoubleSweeps();
    virelap::FixedNearDecimalHalfWaySweep();
    virelap::TrackLikeSweep();
    virelap::ReadSweeps();
    return virelap::failures == 0 ? 0 : 1;
}
