// virelap-dump from its arguments to its exit status (tools/dump/exit_status.h).
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "tools/dump/console.h"

namespace virelap::dump {

// args are the arguments after the program name.
int RunDump(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
            const Console& console = {});

}  // namespace virelap::dump
