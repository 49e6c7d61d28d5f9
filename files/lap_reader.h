// Reads the six lap files of the track's folder into LapFiles and checks that
// each is a GPL lap file.
#pragma once

#include "files/stage.h"
#include "model/state.h"

namespace virelap {

StageResult ReadLapFiles(State& state, UserPort& port);

}  // namespace virelap
