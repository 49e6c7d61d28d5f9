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

// What the lookup of an open alone finds in the file at archivePath, reading
// no more than the archive's directory.
enum class DatLookup {
    HoldsItsTrack,  // its directory names its member
    // Read to the end of its directory, or to its own end before that, it
    // names no member of its name: another program's .dat.
    NoTrackOfItsName,
    // It cannot be opened or read, is no regular file, or ends within a
    // directory that names its member: its open says what is wrong.
    Unreadable,
};
DatLookup LookUpDatTrack(const std::string& archivePath);

}  // namespace virelap
