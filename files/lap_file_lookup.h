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

// The name OpenLapFile would open now, without opening it: name when a file
// of that name is there (or cannot be told to be missing), else the name
// that differs only in case which it would take, else name.
std::string ChosenLapFileName(const std::string& folder, std::string_view name);

}  // namespace virelap
