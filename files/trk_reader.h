// Reads the TRK data from the file's current position into the track tables:
// header check, capacity checks, the four blocks, the regrouping per segment.
#pragma once

#include <string>

#include "files/input_file.h"
#include "files/stage.h"
#include "model/track.h"

namespace virelap {

StageResult ReadTrk(Track& track, InputFile& file);

}  // namespace virelap
