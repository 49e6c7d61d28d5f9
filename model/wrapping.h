// Signed 32-bit arithmetic that wraps in two's complement, as the track
// files' own arithmetic does, without undefined behaviour.
#pragma once

#include <cstdint>

namespace virelap {

constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Truncating division; the one quotient that does not fit (INT32_MIN / -1)
// wraps to INT32_MIN.
constexpr int32_t WrapDiv(int32_t a, int32_t b) {
    return (a == INT32_MIN && b == -1) ? INT32_MIN : a / b;
}
// Remainder with the sign of the dividend; INT32_MIN mod -1 is 0.
constexpr int32_t WrapMod(int32_t a, int32_t b) {
    return b == -1 ? 0 : a % b;
}

}  // namespace virelap
