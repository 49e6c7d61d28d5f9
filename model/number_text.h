// Number texts that come out byte for byte the same in every build and under
// every locale: each function gives what the standard function it names gives
// in the "C" locale, without printf, strtod or the locale, and without the
// floating-point to_chars / from_chars, which not every standard library has
// (the WebAssembly build's has not). The digits come from Dragonbox (the
// shortest, and those the fixed and nine-digit texts round), {fmt} (the
// exact digits where rounding the shortest cannot tell) and fast_float (the
// reader); ours are the layout, the rounding, the nine digits of a float of
// 10^-4 to 10^9 by one exact product, and the reader's range check.
// Infinities and NaN read "inf", "-inf", "nan" and "-nan", as they do from
// to_chars and printf.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace virelap {

// std::bit_cast, which not every standard library has.
template <typename To, typename From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// Room for any text of the Write functions for a float, and for WriteShortest
// of a double.
inline constexpr size_t kShortestTextCapacity = 64;
// The most decimals WriteFixed writes; more are taken as this many.
inline constexpr int kMaxFixedDecimals = 40;
// Room for any text of WriteFixed: a sign, the 309 digits of the largest
// double, the point and the decimals.
inline constexpr size_t kFixedTextCapacity = 1 + 309 + 1 + kMaxFixedDecimals;

// Each Write function writes its text at out, which has room for it, and
// returns the end of the text; nothing else is written (no terminating zero).

// As std::to_chars(first, last, value): the shortest text that reads back as
// value, in fixed or scientific notation, whichever is shorter (fixed on a tie).
char* WriteShortest(char* out, float value);
char* WriteShortest(char* out, double value);
// As std::to_chars(first, last, value, std::chars_format::fixed): the shortest
// text in fixed notation that reads back as value.
char* WriteShortestFixed(char* out, float value);
// As std::to_chars(first, last, value, std::chars_format::fixed, decimals),
// that is printf's "%.*f": rounded exactly, half-way cases to even. Decimals
// below 0 or above kMaxFixedDecimals are taken as 0 or kMaxFixedDecimals.
char* WriteFixed(char* out, double value, int decimals);
// As snprintf(buffer, size, "%.9g", static_cast<double>(value)): nine
// significant digits, rounded exactly (half-way cases to even), trailing zeros
// dropped, scientific notation below 1e-4 and from 1e9.
char* WriteNineDigits(char* out, float value);

std::string ShortestText(float value);
std::string ShortestText(double value);
std::string ShortestFixedText(float value);
std::string FixedText(double value, int decimals);
std::string NineDigitsText(float value);

// As std::from_chars(first, last, value) for a double: an optional '-', then
// decimal digits with an optional point and exponent, or "inf", "infinity" or
// "nan" with an optional "(chars)" in any letter case; no '+', no spaces, no
// hexadecimal. value is rounded exactly (half-way cases to even). Returns the
// end of what was read and errc(); or first and errc::invalid_argument when
// nothing could be read; or the end and errc::result_out_of_range when a number
// other than zero rounds to zero (it lies at or below half the least double)
// or beyond the largest double. value changes only with errc().
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);

}  // namespace virelap
