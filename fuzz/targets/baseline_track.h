// A small valid track and lap file: what the lap and open targets start from,
// and the pattern of many seeds.
#pragma once

#include "support/track_writer.h"

namespace virelap::fuzz {

// A straight, a turn each way and a straight; three traces, one surface.
writer::TrkFile BaselineTrk();
// 50 records on a gentle weave about the centre line.
writer::LapFile BaselineLap();

}  // namespace virelap::fuzz
