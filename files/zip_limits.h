// What a member of a zip may be before the open unpacks it. A track's files
// are far below both limits (the largest track the viewer takes has a TRK
// file of 320 kB and lap files of 200 kB, packing at most 170 times
// smaller), so only an archive made to exhaust memory meets them.
#pragma once

#include <cstdint>

namespace virelap {

inline constexpr int64_t kZipMemberMaxBytes = 16 * 1024 * 1024;
// A member of more than kZipRatioFloorBytes may unpack to at most this many
// times its packed size.
inline constexpr int64_t kZipMaxRatio = 100;
inline constexpr int64_t kZipRatioFloorBytes = 1024 * 1024;

}  // namespace virelap
