// The command line of virelap-make-sample.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace virelap::sample {

// args without the program name. Returns the exit status.
int RunMakeSample(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace virelap::sample
