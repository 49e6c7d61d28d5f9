// The command line's PATH, opened at start-up as File > Open would open it.
#pragma once

#include <string>

#include "app/form1.h"

namespace virelap {

// Opens path once the event loop runs, so that the window is up to carry the
// open's boxes; a refused path leaves the empty view.
void OpenAtStartUp(TForm1& form, std::string path);

}  // namespace virelap
