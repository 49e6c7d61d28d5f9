// The fuzz targets: each takes one input of arbitrary bytes, runs a part of
// the open command on it and tells whether anything went wrong that a crash
// would not show (a descriptor left open, a failed open that changed the view).
// The libFuzzer harnesses and the replay of their corpora in the test suite
// share them, so an input that once failed stays a test.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace virelap::fuzz {

using Input = std::span<const uint8_t>;
// What went wrong; nothing when the input was handled soundly.
using Fault = std::optional<std::string>;

// The TRK reader on a track file.
Fault RunTrkReader(Input input);
// The DAT directory lookup on an archive, then the TRK reader on the member.
Fault RunDatLookup(Input input);
// The lap reader and the build checks: byte 0 chooses, bit i for lap file i,
// which of the six files are the rest of the input; the others are valid.
Fault RunLapReader(Input input);
// The whole open command, rebuild and a follow ride included, over a track
// folder that the input describes (see open_input.h), after a valid track.
Fault RunOpenCommand(Input input);
// A zip's listing and the open of the tracks it holds, on the zip's bytes.
Fault RunZipOpen(Input input);

struct FuzzTarget {
    std::string_view name;  // the harness and its corpus folder: "fuzz_trk"
    Fault (*run)(Input);
};
const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

}  // namespace virelap::fuzz
