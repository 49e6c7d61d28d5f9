// Finds the track's TRK member in a DAT archive and leaves the file at its
// first byte.
#pragma once

#include <string>
#include <string_view>

#include "files/input_file.h"
#include "files/stage.h"
#include "model/track.h"

namespace virelap {

// The member an archive must hold: its own name with the extension .TRK,
// upper-cased ("track1.dat" holds "TRACK1.TRK").
std::string DatMemberName(std::string_view archivePath);

// `wanted` is the member's name, upper-cased; `archiveName` names the archive
// in refusals. The directory is read into track's tables.
StageResult SeekDatMember(Track& track, InputFile& file, const std::string& wanted,
                          const std::string& archiveName);

// Whether the file at archivePath is an archive that holds its member: the
// lookup of an open alone, which reads only the archive's directory.
bool DatHoldsItsTrack(const std::string& archivePath);

}  // namespace virelap
