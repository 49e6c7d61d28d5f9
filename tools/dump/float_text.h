// How the dump writes a float, in JSON and in OBJ alike.
#pragma once

#include <string>

namespace virelap::dump {

// "%.9g": enough digits that the text reads back as the same float.
std::string FloatText(float value);

}  // namespace virelap::dump
