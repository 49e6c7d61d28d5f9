// A cheap check that a run left no descriptor open: the lowest free
// descriptor number is the same before and after it.
#pragma once

namespace virelap::fuzz {

int LowestFreeDescriptor();

}  // namespace virelap::fuzz
