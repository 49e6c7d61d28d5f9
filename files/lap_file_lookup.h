// Opens a lap file of the track's folder under its own name or, when no file
// has exactly that name, under a name that differs only in the case of a to z.
#pragma once

#include <string>
#include <string_view>

#include "files/input_file.h"

namespace virelap {

// foundName receives the name the file was opened under.
IoStatus OpenLapFile(InputFile& file, const std::string& folder, std::string_view name,
                     std::string& foundName);

}  // namespace virelap
