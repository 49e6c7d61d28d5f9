// Finds the track's TRK member in a DAT archive and leaves the file at its
// first byte.
#pragma once

#include <string>

#include "files/input_file.h"
#include "files/stage.h"
#include "model/track.h"

namespace virelap {

// `wanted` is the member's name, upper-cased; `archiveName` names the archive
// in refusals.
StageResult SeekDatMember(Track& track, InputFile& file, const std::string& wanted,
                          const std::string& archiveName);

}  // namespace virelap
