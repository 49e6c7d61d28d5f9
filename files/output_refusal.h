// The files the viewer never writes: a track file, a track archive or a lap
// file, by its name, and the files of the track on screen under any name.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace virelap {

// Why target may not be written, or nothing when it may: its name, or the
// name of the file a link of that name leads to, ends in .TRK, .DAT or .LP in
// any letter case; or it is one of inputs (the same file under any name).
std::optional<std::string> OutputRefusal(const std::string& target,
                                         std::span<const std::string> inputs);

}  // namespace virelap
