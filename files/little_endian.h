// Little-endian loads from byte buffers. Every record of the track files is
// decoded field by field through these, whatever the host's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/number_text.h"

namespace virelap {

inline uint16_t LoadU16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline uint32_t LoadU32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// Two's complement, as the files store it.
inline int32_t LoadI32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<int32_t>(LoadU32(bytes, at));
}

// IEEE 754 single precision.
inline float LoadF32(std::span<const uint8_t> bytes, size_t at) {
    return BitCast<float>(LoadU32(bytes, at));
}

}  // namespace virelap
