// How one fuzz input describes a track folder for the whole open command:
//   byte 0      flags: bit 0 the track is an archive "track.dat" (else
//               "TRACK.TRK"), bit 1 the lap files carry lower-case names
//   then seven parts, the track file and the six lap files in the order of
//   LapFileNames, each a uint32 little-endian length and that many bytes.
// A length of 0xFFFFFFFF, or an input that ends before the length, leaves the
// file out of the folder; a length beyond the input takes what is left.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "model/lap_files.h"
#include "support/track_writer.h"

namespace virelap::fuzz {

inline constexpr uint32_t kAbsentPart = 0xFFFFFFFF;

struct TrackFolderInput {
    bool Archive = false;
    bool LowerCaseLapNames = false;
    std::optional<writer::Bytes> Track;
    std::array<std::optional<writer::Bytes>, kLapFileCount> Laps;
};

TrackFolderInput UnpackTrackFolder(std::span<const uint8_t> input);
writer::Bytes PackTrackFolder(const TrackFolderInput& folder);

std::string TrackFileName(const TrackFolderInput& folder);
// Writes the folder's files into `dir`, after removing every file an earlier
// input may have left there. Returns the track's path.
std::string WriteTrackFolder(const TrackFolderInput& folder, const std::filesystem::path& dir);

}  // namespace virelap::fuzz
