// Figures written the same way under every locale: the window runs under the
// user's, and its figures must read as the tool's.
#pragma once

#include <string>

namespace virelap {

// As printf's "%.*f" in the C locale; a figure that rounds to zero reads as
// zero, whatever its sign.
std::string FigureText(double value, int decimals);

}  // namespace virelap
