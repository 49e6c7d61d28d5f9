// Reads the six lap files of the track's folder into LapFiles and checks that
// each is a GPL lap file.
#pragma once

#include "files/stage.h"
#include "model/track.h"

namespace virelap {

StageResult ReadLapFiles(Track& track, UserPort& port);

}  // namespace virelap
