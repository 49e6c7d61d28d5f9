// A reload after a change on disk that finds a file still being written: a
// lap file holding fewer records than the track uses, or a track file that
// ends early. Such a reload says so and reads the files again a little later,
// in case the writer's last write goes unnoticed; a reload by hand or an open
// takes what it finds, as always.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "session/open_result.h"

namespace virelap {

// When to read the files again, counted from the reload that found them so.
inline constexpr std::array<std::chrono::milliseconds, 2> kHalfWrittenRechecks = {
    std::chrono::milliseconds(1000), std::chrono::milliseconds(3000)};

// path: as the track was opened.
bool TrackEndsEarly(const OpenResult& result, const std::string& path);
bool LooksHalfWritten(const OpenResult& result, const std::string& path);

}  // namespace virelap
