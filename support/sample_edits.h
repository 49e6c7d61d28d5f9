// Copies of a track folder changed in known ways, as an editor would save
// them, for the tests of what a reload changed. The edits work on the files'
// bytes as the formats lay them out, not through the viewer's readers.
#pragma once

#include <cstdint>
#include <filesystem>

namespace virelap::writer {

// Every file of the folder `from`, copied into `to`, which is made if needed.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// Adds `metres` to the DLat of records first to last of a lap file.
void ShiftLapRecords(const std::filesystem::path& lapFile, int32_t first, int32_t last,
                     float metres);
// One more record at the end of a lap file, a copy of its last.
void AppendLapRecord(const std::filesystem::path& lapFile);

// Straight `segment` of a track file made `trackUnits` longer, as an editor
// lengthens it: every later segment starts that much later and lies that
// much farther on along the straight's heading (a straight's traces, a
// turn's centre), and the track is that much longer.
void LengthenStraight(const std::filesystem::path& trkFile, int32_t segment, int32_t trackUnits);
// Straight `segment` of a track file made `trackUnits` longer alone, the
// segments after it left where they are: it runs on past the start of the
// next, and their join is open.
void OverrunStraight(const std::filesystem::path& trkFile, int32_t segment, int32_t trackUnits);
// The whole track of a track file moved `trackUnits` along x: each
// straight's traces and each turn's centre.
void MoveTrack(const std::filesystem::path& trkFile, int32_t trackUnits);

}  // namespace virelap::writer
