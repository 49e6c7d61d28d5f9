// How the dump writes a float, in JSON and in OBJ alike.
#pragma once

#include <string>

namespace virelap::dump {

// "%.9g": enough digits that the text reads back as the same float.
std::string FloatText(float value);
// The same text at out, which has room for kShortestTextCapacity characters;
// returns its end.
char* WriteFloatText(char* out, float value);

}  // namespace virelap::dump
