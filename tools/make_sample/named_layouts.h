// The sample circuits the tool knows by name.
#pragma once

#include <string_view>
#include <vector>

#include "tools/make_sample/layout.h"

namespace virelap::sample {

const std::vector<CircuitLayout>& NamedLayouts();
// Nothing when no circuit has that name.
const CircuitLayout* FindLayout(std::string_view name);

}  // namespace virelap::sample
