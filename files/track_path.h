// The file-name rules of the open command. "/" separates folders; every other
// character, "\" and ":" among them, belongs to a name.
#pragma once

#include <string>
#include <string_view>

namespace virelap {

// a to z become A to Z; every other byte stays as it is.
std::string UpperCaseAscii(std::string_view text);
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// Everything before the last "/"; "/" for a file in the root; "." without any "/".
std::string FolderPart(std::string_view path);
// The text after the last "/".
std::string FileNamePart(std::string_view path);
// The text from the last "." of the file name on, or empty when it has none.
std::string ExtensionOf(std::string_view path);
// The file name with its extension (if any) replaced by extension.
std::string ChangeExtension(std::string_view fileName, std::string_view extension);
// Whether the name ends in .TRK or .DAT, in any letter case: what a user may
// pick as the track.
bool IsTrackFileName(std::string_view name);

}  // namespace virelap
