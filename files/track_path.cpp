/*
 * Splits and compares paths as plain bytes, without consulting the disk or the locale. ExtensionOf
 * looks only at what FileNamePart returns, so a dot in a folder's name does not count as an
 * extension.
 */
#include "files/track_path.h"

#include <algorithm>

namespace virelap {

namespace {
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

std::string UpperCaseAscii(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
    return upper;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // With both ends given, texts of different lengths compare unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

std::string FolderPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    // Without this case "/A.TRK" would yield an empty folder.
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string FileNamePart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtensionOf(std::string_view path) {
    const std::string name = FileNamePart(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeExtension(std::string_view fileName, std::string_view extension) {
    // Expects a bare file name, since a dot in a folder would be found too. Without a dot the npos
    // length keeps the whole name: "A" and ".LP" give "A.LP".
    const size_t dot = fileName.rfind('.');
    return std::string(fileName.substr(0, dot)) + std::string(extension);
}

bool IsTrackFileName(std::string_view name) {
    const std::string extension = ExtensionOf(name);
    return EqualIgnoringAsciiCase(extension, ".TRK") || EqualIgnoringAsciiCase(extension, ".DAT");
}

}  // namespace virelap
